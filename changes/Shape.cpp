#include "changes/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace kestrove::changes {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

struct Point {
    double x = 0, y = 0;
};

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// A plane touching the sphere at a place: metres east and north of it, true near the place.
class Plane {
  public:
    explicit Plane(LatLon at)
        : at_(at),
          east_(kEarthRadiusMetres * kRadiansPerDegree * std::cos(at.latitude * kRadiansPerDegree)),
          north_(kEarthRadiusMetres * kRadiansPerDegree) {}

    Point operator()(LatLon p) const {
        return {(p.longitude - at_.longitude) * east_, (p.latitude - at_.latitude) * north_};
    }
    std::vector<Point> ring(const Shape& shape) const {
        std::vector<Point> points;
        points.reserve(shape.ring.size());
        for (LatLon p : shape.ring) points.push_back((*this)(p));
        return points;
    }

  private:
    LatLon at_;
    double east_, north_;
};

// The plane where both shapes lie: about the middle of the box around the two.
Plane planeFor(const Shape& a, const Shape& b) {
    return Plane({(std::min(a.south, b.south) + std::max(a.north, b.north)) / 2,
                  (std::min(a.west, b.west) + std::max(a.east, b.east)) / 2});
}

double signedArea(const std::vector<Point>& ring) {
    double twice = 0;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) twice += cross(ring[i], ring[(i + 1) % n]);
    return twice / 2;
}

// Where the boundary of a ring comes nearest to a point: the edge from vertex `edge` to the
// next, and how far along it, from 0 to 1.
struct Nearest {
    std::size_t edge = 0;
    double along = 0;
};

Nearest nearestOnRing(Point p, const std::vector<Point>& ring) {
    Nearest nearest;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        const Point a = ring[i], b = ring[(i + 1) % n];
        const Point ab = b - a;
        const double length = dot(ab, ab);
        const double t = length > 0 ? std::clamp(dot(p - a, ab) / length, 0.0, 1.0) : 0.0;
        const Point off = Point{a.x + t * ab.x, a.y + t * ab.y} - p;
        const double squared = dot(off, off);
        if (squared < best) {
            best = squared;
            nearest = {i, t};
        }
    }
    return nearest;
}

LatLon between(LatLon a, LatLon b, double t) {
    return {a.latitude + t * (b.latitude - a.latitude),
            a.longitude + t * (b.longitude - a.longitude)};
}

// The farthest any vertex or edge middle of one boundary lies from the other boundary: the
// nearest point is found in the plane, its distance measured on the sphere.
double farthestFrom(const Shape& from, const std::vector<Point>& fromPlane, const Shape& to,
                    const std::vector<Point>& toPlane) {
    double farthest = 0;
    auto measure = [&](LatLon sample, Point inPlane) {
        const Nearest near = nearestOnRing(inPlane, toPlane);
        const LatLon onTo =
            between(to.ring[near.edge], to.ring[(near.edge + 1) % to.ring.size()], near.along);
        farthest = std::max(farthest, distanceMetres(sample, onTo));
    };
    for (std::size_t i = 0, n = from.ring.size(); i < n; ++i) {
        measure(from.ring[i], fromPlane[i]);
        if (n < 2) continue;
        const std::size_t next = (i + 1) % n;
        measure(
            between(from.ring[i], from.ring[next], 0.5),
            {(fromPlane[i].x + fromPlane[next].x) / 2, (fromPlane[i].y + fromPlane[next].y) / 2});
    }
    return farthest;
}

Point crossing(Point p, Point q, Point a, Point b) {
    const double t = cross(a - p, b - a) / cross(q - p, b - a);
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

// The part of a ring inside a triangle whose corners run anticlockwise (Sutherland and
// Hodgman): right in area for any simple ring, as the triangle is convex.
void clipToTriangle(const std::vector<Point>& ring, const std::array<Point, 3>& triangle,
                    std::vector<Point>& out, std::vector<Point>& scratch) {
    out = ring;
    for (std::size_t k = 0; k < 3 && !out.empty(); ++k) {
        const Point a = triangle[k], b = triangle[(k + 1) % 3];
        auto inside = [&](Point p) { return cross(b - a, p - a) >= 0; };
        scratch.swap(out);
        out.clear();
        for (std::size_t j = 0, m = scratch.size(); j < m; ++j) {
            const Point current = scratch[j], previous = scratch[(j + m - 1) % m];
            if (inside(current)) {
                if (!inside(previous)) out.push_back(crossing(previous, current, a, b));
                out.push_back(current);
            } else if (inside(previous)) {
                out.push_back(crossing(previous, current, a, b));
            }
        }
    }
}

struct Box {
    double left, bottom, right, top;
};

Box boxOf(const std::vector<Point>& points) {
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (Point p : points) {
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
               std::max(box.top, p.y)};
    }
    return box;
}

// The area a and b share. The fan of triangles from b's first vertex, each counted with the
// sign of its turn, adds up to b itself, so a is clipped to one triangle at a time.
double sharedArea(const std::vector<Point>& a, double areaA, const std::vector<Point>& b,
                  double areaB) {
    if (a.size() < 3 || b.size() < 3 || areaA == 0 || areaB == 0) return 0;
    const Box around = boxOf(a);
    std::vector<Point> piece, scratch;
    double total = 0;
    for (std::size_t i = 1; i + 1 < b.size(); ++i) {
        const Point p0 = b[0], p1 = b[i], p2 = b[i + 1];
        const double turn = cross(p1 - p0, p2 - p0);
        if (turn == 0) continue;
        const Box corners = boxOf({p0, p1, p2});
        if (corners.right < around.left || corners.left > around.right ||
            corners.top < around.bottom || corners.bottom > around.top)
            continue;
        clipToTriangle(a, turn > 0 ? std::array{p0, p1, p2} : std::array{p0, p2, p1}, piece,
                       scratch);
        total += (turn > 0 ? 1 : -1) * signedArea(piece);
    }
    const double shared = total * (areaA > 0 ? 1 : -1) * (areaB > 0 ? 1 : -1);
    // A ring that crosses itself has no true area; what it shares stays within both.
    return std::clamp(shared, 0.0, std::min(std::abs(areaA), std::abs(areaB)));
}

}  // namespace

Shape makeShape(std::vector<LatLon> ring) {
    Shape shape;
    shape.ring = std::move(ring);
    if (shape.ring.empty()) return shape;
    shape.south = shape.north = shape.ring.front().latitude;
    shape.west = shape.east = shape.ring.front().longitude;
    for (LatLon p : shape.ring) {
        shape.south = std::min(shape.south, p.latitude);
        shape.north = std::max(shape.north, p.latitude);
        shape.west = std::min(shape.west, p.longitude);
        shape.east = std::max(shape.east, p.longitude);
    }
    return shape;
}

bool boxesMeet(const Shape& a, const Shape& b) {
    return !a.empty() && !b.empty() && a.south <= b.north && b.south <= a.north &&
           a.west <= b.east && b.west <= a.east;
}

bool sameRing(const Shape& a, const Shape& b) {
    return std::equal(
        a.ring.begin(), a.ring.end(), b.ring.begin(), b.ring.end(),
        [](LatLon p, LatLon q) { return p.latitude == q.latitude && p.longitude == q.longitude; });
}

double largestDistanceMetres(const Shape& a, const Shape& b) {
    if (a.empty() || b.empty()) return 0;
    const Plane plane = planeFor(a, b);
    const std::vector<Point> inA = plane.ring(a), inB = plane.ring(b);
    return std::max(farthestFrom(a, inA, b, inB), farthestFrom(b, inB, a, inA));
}

double Overlap::likeness() const {
    const double together = first + second - shared;
    return together > 0 ? shared / together : 0;
}

Overlap overlapOf(const Shape& a, const Shape& b) {
    if (a.empty() || b.empty()) return {};
    const Plane plane = planeFor(a, b);
    const std::vector<Point> inA = plane.ring(a), inB = plane.ring(b);
    const double areaA = signedArea(inA), areaB = signedArea(inB);
    Overlap overlap{std::abs(areaA), std::abs(areaB), 0};
    if (boxesMeet(a, b)) overlap.shared = sharedArea(inA, areaA, inB, areaB);
    return overlap;
}

double areaSquareMetres(const Shape& shape) {
    return std::abs(signedArea(Plane(shape.centre()).ring(shape)));
}

double reachMetres(const Shape& shape) {
    double reach = 0;
    for (LatLon p : shape.ring) reach = std::max(reach, distanceMetres(shape.centre(), p));
    return reach;
}

}  // namespace kestrove::changes
