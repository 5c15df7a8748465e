/*
 * Plane geometry for map outlines: bounding boxes, merging of close vertices, clipping to a box,
 * area and point tests. Rings are closed implicitly, so the edge from the last vertex back to the
 * first counts without being stored. The append functions add to out without clearing it, so
 * several rings can share one vector. A box's sides mean something only once its empty flag is
 * off.
 */
#include "map/Outline.h"

#include <algorithm>

namespace kestrove {
namespace {

double squaredDistance(MapPoint a, MapPoint b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// One edge of the box: which side of it is in, and where a segment crosses it.
struct ClipEdge {
    bool vertical;  // the edge is a line of constant x
    double at;
    bool keepGreater;

    bool inside(MapPoint p) const {
        const double v = vertical ? p.x : p.y;
        return keepGreater ? v >= at : v <= at;
    }
    // Called only for ends on different sides of the edge, so the divisor is not zero. From x = 0
    // to x = 10 with the edge at 4, t is 0.4. The coordinate on the edge is at itself, free of
    // rounding.
    MapPoint crossing(MapPoint a, MapPoint b) const {
        if (vertical) {
            const double t = (at - a.x) / (b.x - a.x);
            return {at, a.y + t * (b.y - a.y)};
        }
        const double t = (at - a.y) / (b.y - a.y);
        return {a.x + t * (b.x - a.x), at};
    }
};

// Sutherland and Hodgman's clipping against one edge: the ring's inside part, with the
// stretches outside replaced by the edge between where it leaves and comes back.
void clipAgainst(const ClipEdge& edge, const std::vector<MapPoint>& in,
                 std::vector<MapPoint>& out) {
    // in and out must be different vectors, since out is emptied before in is read.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const MapPoint current = in[i];
        const MapPoint previous = in[i == 0 ? in.size() - 1 : i - 1];
        const bool currentIn = edge.inside(current), previousIn = edge.inside(previous);
        // The crossing comes before the current vertex to keep the ring's order: coming in adds
        // both, going out only the crossing.
        if (currentIn != previousIn) out.push_back(edge.crossing(previous, current));
        if (currentIn) out.push_back(current);
    }
}

}  // namespace

void MapBox::add(MapPoint point) {
    if (empty) {
        // The first point sets all four sides, so their earlier values never widen the box.
        left = right = point.x;
        bottom = top = point.y;
        empty = false;
        return;
    }
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    bottom = std::min(bottom, point.y);
    top = std::max(top, point.y);
}

void MapBox::add(const MapBox& box) {
    if (box.empty) return;
    add(MapPoint{box.left, box.bottom});
    add(MapPoint{box.right, box.top});
}

bool MapBox::intersects(const MapBox& other) const {
    // Boxes that only touch count as intersecting.
    return !empty && !other.empty && left <= other.right && other.left <= right &&
           bottom <= other.top && other.bottom <= top;
}

bool MapBox::contains(MapPoint point) const {
    return !empty && point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
}

bool MapBox::contains(const MapBox& box) const {
    // Both boxes have sides parallel to the axes, so two opposite corners are enough.
    return !box.empty && contains(MapPoint{box.left, box.bottom}) &&
           contains(MapPoint{box.right, box.top});
}

MapBox boundsOf(std::span<const MapPoint> points) {
    MapBox box;
    for (MapPoint point : points) box.add(point);
    return box;
}

void appendMerged(std::span<const MapPoint> ring, double resolution, std::vector<MapPoint>& out) {
    if (ring.empty()) return;
    // out may already hold other rings; the closing test below needs this one's own first vertex.
    const std::size_t first = out.size();
    const double closest = resolution * resolution;
    // Distances are taken from the last vertex kept, so small steps add up: at resolution 1,
    // vertices at 0, 0.6 and 1.2 along a line leave 0 and 1.2.
    out.push_back(ring.front());
    for (MapPoint point : ring.subspan(1))
        if (squaredDistance(point, out.back()) >= closest) out.push_back(point);
    // The closing edge counts too, so a last vertex too near the first goes, but a lone vertex
    // stays.
    if (out.size() - first > 1 && squaredDistance(out.back(), out[first]) < closest) out.pop_back();
}

void appendClipped(std::span<const MapPoint> ring, const MapBox& box, std::vector<MapPoint>& out) {
    if (ring.empty() || box.empty) return;
    // Kept per thread so that later calls reuse their memory.
    thread_local std::vector<MapPoint> a, b;
    a.assign(ring.begin(), ring.end());
    const ClipEdge edges[] = {{true, box.left, true},
                              {true, box.right, false},
                              {false, box.bottom, true},
                              {false, box.top, false}};
    for (const ClipEdge& edge : edges) {
        clipAgainst(edge, a, b);
        // Each edge clips what the previous one left, so a holds the latest ring at every pass and
        // the final one after the loop.
        std::swap(a, b);
        if (a.empty()) return;
    }
    out.insert(out.end(), a.begin(), a.end());
}

double signedArea(std::span<const MapPoint> ring) {
    // About the first vertex, so that a small ring far from the origin keeps its digits.
    double twice = 0;
    // A fan of triangles from the first vertex, positive when anticlockwise with y upwards; fewer
    // than three vertices give 0. The unit square adds 1 twice and gives 1.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        const double ax = ring[i].x - ring[0].x, ay = ring[i].y - ring[0].y;
        const double bx = ring[i + 1].x - ring[0].x, by = ring[i + 1].y - ring[0].y;
        twice += ax * by - bx * ay;
    }
    return twice / 2;
}

bool ringContains(std::span<const MapPoint> ring, MapPoint point) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const MapPoint a = ring[i], b = ring[j];
        // Counts the edges that a ray towards greater x crosses; an odd number means inside. A
        // vertex level with the point counts as not above it, so a ray through it is not counted
        // twice, and a horizontal edge fails the first test before the division by its zero
        // height.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace kestrove
