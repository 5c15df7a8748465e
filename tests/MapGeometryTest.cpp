// The map's geometry on the sphere: circles at their radius, arcs that sweep the way they are
// told and end at their TO point, chords close to the curve, and the fields that give them;
// and on the projection, outlines as the painters draw them.
#include <gtest/gtest.h>

#include <cmath>

#include "map/Coordinates.h"
#include "map/Geodesy.h"
#include "map/Outline.h"
#include "map/Projection.h"

namespace kestrove {
namespace {

constexpr LatLon kCentre{51.5, -0.5};

// How far the middle of each chord lies inside a curve of that radius.
double worstChordError(const std::vector<LatLon>& vertices, LatLon centre, double radius) {
    double worst = 0;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        LatLon middle{(vertices[i - 1].latitude + vertices[i].latitude) / 2,
                      (vertices[i - 1].longitude + vertices[i].longitude) / 2};
        worst = std::max(worst, radius - distanceMetres(centre, middle));
    }
    return worst;
}

TEST(MapGeometry, EveryVertexOfACircleLiesAtItsRadius) {
    for (double nauticalMiles : {0.25, 1.0, 2.5, 10.0, 30.0}) {
        SCOPED_TRACE(nauticalMiles);
        const double radius = nauticalMiles * kMetresPerNauticalMile;
        std::vector<LatLon> circle = circleOutline(kCentre, radius);
        ASSERT_GE(circle.size(), 16u);
        for (LatLon vertex : circle)
            EXPECT_NEAR(distanceMetres(kCentre, vertex), radius, radius * 0.001);
        circle.push_back(circle.front());
        EXPECT_LE(worstChordError(circle, kCentre, radius), 50.0);
    }
}

struct ArcCase {
    const char* what;
    Turn turn;
    double from, to;  // bearings from the centre of the start and the end
    double through;   // a bearing the arc must pass, halfway round its sweep
};

TEST(MapGeometry, ArcsSweepTheirWayAndEndAtTheirToPoint) {
    const double radius = 5 * kMetresPerNauticalMile;
    const ArcCase cases[] = {
        {"clockwise west to east passes north", Turn::Clockwise, 270, 90, 0},
        {"anticlockwise west to east passes south", Turn::Anticlockwise, 270, 90, 180},
        {"clockwise short way", Turn::Clockwise, 10, 40, 25},
        {"anticlockwise the long way round", Turn::Anticlockwise, 10, 40, 205},
        {"clockwise across north", Turn::Clockwise, 350, 20, 5},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LatLon start = destination(kCentre, c.from, radius);
        const LatLon end = destination(kCentre, c.to, radius);
        std::vector<LatLon> outline{start};
        appendArc(outline, kCentre, start, end, c.turn);
        EXPECT_EQ(outline.back().latitude, end.latitude);
        EXPECT_EQ(outline.back().longitude, end.longitude);
        // The bearings move one way only, and the arc passes the bearing it must.
        bool passed = false;
        for (std::size_t i = 1; i < outline.size(); ++i) {
            double step =
                bearingDegrees(kCentre, outline[i]) - bearingDegrees(kCentre, outline[i - 1]);
            if (step > 180) step -= 360;
            if (step < -180) step += 360;
            EXPECT_GT(c.turn == Turn::Clockwise ? step : -step, 0) << "vertex " << i;
            EXPECT_NEAR(distanceMetres(kCentre, outline[i]), radius, radius * 0.001);
            double off = std::fabs(bearingDegrees(kCentre, outline[i]) - c.through);
            // Vertices stand at most 12 degrees apart at this radius.
            if (std::min(off, 360 - off) <= 6) passed = true;
        }
        EXPECT_TRUE(passed);
        EXPECT_LE(worstChordError(outline, kCentre, radius), 50.0);
    }
}

TEST(MapGeometry, OpenAirPositionsAndRadii) {
    std::optional<LatLon> position = openAirPosition("51:30:00 N 001:00:30 W");
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->latitude, 51.5, 1e-9);
    EXPECT_NEAR(position->longitude, -(1 + 30.0 / 3600), 1e-9);
    EXPECT_FALSE(openAirPosition("51:30:00 N"));
    EXPECT_FALSE(openAirPosition("51:61:00 N 001:00:00 W"));
    EXPECT_FALSE(openAirPosition("51:30:00 X 001:00:00 W"));
    EXPECT_FALSE(openAirPosition("2222222222:30:00 N 001:00:00 W"));
    EXPECT_EQ(radiusNauticalMiles("2.500"), 2.5);
    EXPECT_EQ(radiusNauticalMiles(" 10.00 "), 10.0);
    EXPECT_FALSE(radiusNauticalMiles(""));
    EXPECT_FALSE(radiusNauticalMiles("0.000"));
    EXPECT_FALSE(radiusNauticalMiles("2,50"));
    EXPECT_FALSE(radiusNauticalMiles("-1.00"));
}

TEST(MapGeometry, ProjectionKeepsNorthUpOnTheCentralMeridian) {
    const MapPoint origin = project({49, -2});
    EXPECT_NEAR(origin.x, 0, 1e-6);
    EXPECT_NEAR(origin.y, 0, 1e-6);
    const MapPoint north = project({50, -2});
    EXPECT_NEAR(north.x, 0, 1e-6);
    EXPECT_NEAR(north.y, distanceMetres({49, -2}, {50, -2}), 1);
    EXPECT_GT(project({52, 0}).x, 0);
    EXPECT_LT(project({52, -4}).x, 0);
}

TEST(MapOutline, VerticesWithinTheResolutionMergeAndTheRingClosesByItself) {
    const struct {
        const char* what;
        std::vector<MapPoint> ring;
        std::vector<MapPoint> merged;
    } cases[] = {
        {"far apart, all kept", {{0, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
        {"each near the last kept one merged into it",
         {{0, 0}, {0.6, 0}, {1.2, 0}, {10, 0}, {10, 10}},
         {{0, 0}, {1.2, 0}, {10, 0}, {10, 10}}},
        {"a last one near the first left to the closing",
         {{0, 0}, {10, 0}, {10, 10}, {0.5, 0.5}},
         {{0, 0}, {10, 0}, {10, 10}}},
        {"a ring within the resolution keeps its first vertex",
         {{0, 0}, {0.5, 0}, {0, 0.5}},
         {{0, 0}}},
    };
    for (const auto& c : cases) {
        std::vector<MapPoint> merged{{-99, -99}};
        appendMerged(c.ring, 1.0, merged);
        ASSERT_EQ(merged.size(), c.merged.size() + 1) << c.what;
        for (std::size_t i = 0; i < c.merged.size(); ++i) {
            EXPECT_EQ(merged[i + 1].x, c.merged[i].x) << c.what << ", vertex " << i;
            EXPECT_EQ(merged[i + 1].y, c.merged[i].y) << c.what << ", vertex " << i;
        }
    }
}

// What is cut to a box fills there what the whole ring fills: the area inside, and no point
// outside.
TEST(MapOutline, ARingCutToABoxFillsWhatItFillsInside) {
    const MapBox box{0, 0, 10, 10, false};
    const struct {
        const char* what;
        std::vector<MapPoint> ring;
        double area;  // inside the box
    } cases[] = {
        {"wholly inside", {{1, 1}, {4, 1}, {4, 4}, {1, 4}}, 9},
        {"across an edge", {{5, 5}, {15, 5}, {15, 8}, {5, 8}}, 15},
        {"around the box", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, 100},
        {"wholly outside", {{20, 20}, {30, 20}, {30, 30}}, 0},
        {"clockwise across a corner", {{8, 8}, {8, 12}, {12, 12}, {12, 8}}, -4},
    };
    for (const auto& c : cases) {
        std::vector<MapPoint> cut;
        appendClipped(c.ring, box, cut);
        EXPECT_NEAR(signedArea(cut), c.area, 1e-9) << c.what;
        for (MapPoint p : cut) EXPECT_TRUE(box.contains(p)) << c.what;
    }
}

TEST(MapOutline, APointIsInsideByTheEvenOddRule) {
    // A square with a bow: the crossing leaves the middle of the bow out.
    const std::vector<MapPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<MapPoint> bow{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    EXPECT_TRUE(ringContains(square, {5, 5}));
    EXPECT_FALSE(ringContains(square, {15, 5}));
    EXPECT_FALSE(ringContains(square, {5, -0.1}));
    EXPECT_TRUE(ringContains(bow, {8, 5}));
    EXPECT_FALSE(ringContains(bow, {5, 8}));
}

}  // namespace
}  // namespace kestrove
