/*
 * Great-circle geometry on a sphere of radius kEarthRadiusMetres: distance, bearing and
 * destination, and on top of them circles and arcs as vertices. Angles come in and go out in
 * degrees and are radians only inside. The outlines choose their step from the chord error
 * allowed, then place each computed vertex with destination().
 */
#include "map/Geodesy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrove {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// However large the circle, it has at least 16 sides, so a small one still looks round.
constexpr double kLargestStep = std::numbers::pi / 8.0;

double radians(double degrees) {
    return degrees * kRadiansPerDegree;
}
double degrees(double radians) {
    return radians / kRadiansPerDegree;
}

// The angle at the centre that one chord may span: the chord's middle lies
// radius * (1 - cos(step / 2)) inside the curve.
double largestStep(double radiusMetres, double chordErrorMetres) {
    // A radius this small would give a zero division or an argument that acos cannot take, so the
    // coarsest step is used.
    if (radiusMetres <= chordErrorMetres) return kLargestStep;
    // With a radius of 10000 m and an error of 100 m, acos(0.99) is about 0.1415, so the step is
    // about 0.283 radians and a full circle gets 23 sides.
    return std::min(kLargestStep, 2.0 * std::acos(1.0 - chordErrorMetres / radiusMetres));
}

}  // namespace

double distanceMetres(LatLon from, LatLon to) {
    const double phi1 = radians(from.latitude), phi2 = radians(to.latitude);
    const double dPhi = phi2 - phi1, dLambda = radians(to.longitude - from.longitude);
    const double h = std::sin(dPhi / 2) * std::sin(dPhi / 2) + std::cos(phi1) * std::cos(phi2) *
                                                                   std::sin(dLambda / 2) *
                                                                   std::sin(dLambda / 2);
    // Rounding can lift the root just above 1 for points on opposite sides of the sphere, where
    // asin would give NaN.
    return 2.0 * kEarthRadiusMetres * std::asin(std::min(1.0, std::sqrt(h)));
}

double bearingDegrees(LatLon from, LatLon to) {
    const double phi1 = radians(from.latitude), phi2 = radians(to.latitude);
    const double dLambda = radians(to.longitude - from.longitude);
    const double y = std::sin(dLambda) * std::cos(phi2);
    const double x =
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    const double bearing = degrees(std::atan2(y, x));
    // atan2 gives -180 to 180; due west comes out as -90 and is returned as 270.
    return bearing < 0 ? bearing + 360.0 : bearing;
}

LatLon destination(LatLon from, double bearing, double metres) {
    const double delta = metres / kEarthRadiusMetres, theta = radians(bearing);
    const double phi1 = radians(from.latitude), lambda1 = radians(from.longitude);
    const double phi2 = std::asin(std::sin(phi1) * std::cos(delta) +
                                  std::cos(phi1) * std::sin(delta) * std::cos(theta));
    const double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                                std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    return {degrees(phi2), degrees(lambda2)};
}

std::vector<LatLon> circleOutline(LatLon centre, double radiusMetres, double chordErrorMetres) {
    // Rounded up, so no side spans more than the largest step. The first vertex is not repeated at
    // the end.
    const int sides = static_cast<int>(
        std::ceil(2.0 * std::numbers::pi / largestStep(radiusMetres, chordErrorMetres)));
    std::vector<LatLon> outline;
    outline.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i)
        outline.push_back(destination(centre, 360.0 * i / sides, radiusMetres));
    return outline;
}

// Appends what follows start, so the caller must already have put start in the outline. The radius
// is taken from start alone; end is added exactly as given, even if it lies at another distance
// from the centre.
void appendArc(std::vector<LatLon>& outline, LatLon centre, LatLon start, LatLon end, Turn turn,
               double chordErrorMetres) {
    const double radius = distanceMetres(centre, start);
    const double from = bearingDegrees(centre, start), to = bearingDegrees(centre, end);
    double sweep = turn == Turn::Clockwise ? to - from : from - to;
    // Clockwise from 350 to 10 degrees is -340, which becomes 20; anticlockwise it is 340 at once.
    if (sweep < 0) sweep += 360.0;
    const int steps =
        static_cast<int>(std::ceil(radians(sweep) / largestStep(radius, chordErrorMetres)));
    // Start and end on the same bearing make no sweep: only the end is added, not a full circle,
    // and the division below is avoided.
    if (steps == 0) {
        outline.push_back(end);
        return;
    }
    const double step = turn == Turn::Clockwise ? sweep / steps : -sweep / steps;
    // Bearings may run past 360 or below 0 here; destination() only takes their sine and cosine.
    for (int i = 1; i < steps; ++i) outline.push_back(destination(centre, from + step * i, radius));
    outline.push_back(end);
}

}  // namespace kestrove
