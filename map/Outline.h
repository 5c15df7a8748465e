// Outlines on the projection as the painters draw them: boxes around them, no vertex finer
// than the resolution drawn, cut to what is in sight, and the tests hovering makes of them.
#pragma once

#include <span>
#include <vector>

#include "map/Projection.h"

namespace kestrove {

struct MapBox {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool empty = true;

    void add(MapPoint point);
    void add(const MapBox& box);
    bool intersects(const MapBox& other) const;
    bool contains(MapPoint point) const;
    bool contains(const MapBox& box) const;
    double width() const { return empty ? 0 : right - left; }
    double height() const { return empty ? 0 : top - bottom; }
};

MapBox boundsOf(std::span<const MapPoint> points);

// Appends the vertices of a closed ring, each one closer than resolution to the last kept
// merged into it, and a last one that close to the first left to the ring's own closing: a
// painter draws nothing finer. A ring of any size keeps its first vertex.
void appendMerged(std::span<const MapPoint> ring, double resolution, std::vector<MapPoint>& out);

// The part of a closed ring inside box, as a closed ring: where the ring leaves the box it
// follows the box's edge, so a fill inside the box is what the whole ring fills there.
void appendClipped(std::span<const MapPoint> ring, const MapBox& box, std::vector<MapPoint>& out);

// Positive when the ring runs anticlockwise on the map (north up).
double signedArea(std::span<const MapPoint> ring);

// Whether a point lies inside a closed ring, by the even-odd rule.
bool ringContains(std::span<const MapPoint> ring, MapPoint point);

}  // namespace kestrove
