// The outline of one airspace as the comparison sees it, and what tells two outlines apart:
// the largest distance between their boundaries on the sphere, their areas and how much of
// them they share. Areas are worked out in a plane laid on the sphere where the two lie,
// which at the size of an airspace is true to a fraction of a percent.
#pragma once

#include <vector>

#include "map/Geodesy.h"

namespace kestrove::changes {

// A ring as the map builds it from the record (circles and arcs made of vertices), closed
// back to its first vertex, with its box in degrees.
struct Shape {
    std::vector<LatLon> ring;
    double south = 0, north = 0, west = 0, east = 0;

    bool empty() const { return ring.empty(); }
    LatLon centre() const { return {(south + north) / 2, (west + east) / 2}; }
};

Shape makeShape(std::vector<LatLon> ring);

bool boxesMeet(const Shape& a, const Shape& b);
// The same vertices in the same order: the same lines of the master make the same ring.
bool sameRing(const Shape& a, const Shape& b);

// The largest distance from a point of either boundary to the other boundary, in metres.
double largestDistanceMetres(const Shape& a, const Shape& b);

// The areas of two outlines and the area they share, in square metres.
struct Overlap {
    double first = 0, second = 0, shared = 0;

    // The shared area as a share of both together: 1 for the same outline, 0 for none shared.
    double likeness() const;
};
Overlap overlapOf(const Shape& a, const Shape& b);

double areaSquareMetres(const Shape& shape);
// The largest distance from the centre of the box to a vertex: the reach of a shape too thin
// to have an area.
double reachMetres(const Shape& shape);

}  // namespace kestrove::changes
