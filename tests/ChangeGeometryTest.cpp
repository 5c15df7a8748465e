// What tells two outlines apart in the change report: the largest distance between their
// boundaries, and the area they share, for rings of either turn and rings that are not convex.
#include <gtest/gtest.h>

#include "changes/Shape.h"

namespace kestrove::changes {
namespace {

constexpr double kMetresPerDegree = kEarthRadiusMetres * 3.14159265358979323846 / 180;

// A ring from offsets in metres east and north of 52 N 1 W.
Shape ring(std::initializer_list<std::pair<double, double>> metres) {
    const LatLon origin{52, -1};
    std::vector<LatLon> points;
    for (auto [east, north] : metres)
        points.push_back({origin.latitude + north / kMetresPerDegree,
                          origin.longitude + east / (kMetresPerDegree * 0.615661475)});
    return makeShape(std::move(points));
}

Shape square(double west, double south, double side) {
    return ring(
        {{west, south}, {west, south + side}, {west + side, south + side}, {west + side, south}});
}

TEST(ChangeGeometry, SharedAreaOfRingsOfEitherTurnAndShape) {
    const struct {
        const char* what;
        Shape a, b;
        double shared;  // as a share of a's area
    } cases[] = {
        {"the same square", square(0, 0, 1000), square(0, 0, 1000), 1},
        {"the same square turning the other way", square(0, 0, 1000),
         ring({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}), 1},
        {"a square half over another", square(0, 0, 1000), square(500, 0, 1000), 0.5},
        {"squares apart", square(0, 0, 1000), square(3000, 0, 1000), 0},
        // An L of three squares of 500 m; the square over its notch meets one of them.
        {"a ring that is not convex",
         ring({{0, 0}, {0, 1000}, {500, 1000}, {500, 500}, {1000, 500}, {1000, 0}}),
         square(400, 400, 600), (100.0 * 600 + 500 * 100) / 750000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Overlap overlap = overlapOf(c.a, c.b);
        EXPECT_NEAR(overlap.shared / overlap.first, c.shared, 0.005);
        EXPECT_NEAR(overlapOf(c.b, c.a).shared, overlap.shared, overlap.first * 0.001);
    }
}

TEST(ChangeGeometry, LargestDistanceIsFoundAtVerticesAndAlongEdges) {
    const struct {
        const char* what;
        Shape a, b;
        double metres;
    } cases[] = {
        {"a corner moved out", square(0, 0, 2000),
         ring({{0, 0}, {0, 2926}, {2000, 2000}, {2000, 0}}), 926},
        {"the same ring begun at another vertex", square(0, 0, 2000),
         ring({{2000, 2000}, {2000, 0}, {0, 0}, {0, 2000}}), 0},
        // Its far corner is nearest to the middle of the other's diagonal edge.
        {"a corner cut off", square(0, 0, 2000),
         ring({{0, 0}, {0, 2000}, {1000, 2000}, {2000, 1000}, {2000, 0}}), 707},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(largestDistanceMetres(c.a, c.b), c.metres, 2);
        EXPECT_NEAR(largestDistanceMetres(c.b, c.a), c.metres, 2);
    }
}

}  // namespace
}  // namespace kestrove::changes
