/*
 * Splits a height limit into its parts, winds and closes an outline as map files want it, and
 * prints degrees as text.
 */
#include "map/MapFileFeature.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kestrove {

LimitParts limitParts(const tnp::Height& height) {
    switch (height.reference) {
        case tnp::HeightReference::Surface:
            return {0, "ft", "GND"};
        case tnp::HeightReference::MeanSeaLevel:
            return {height.value, "ft", "MSL"};
        case tnp::HeightReference::Ground:
            return {height.value, "ft", "GND"};
        case tnp::HeightReference::FlightLevel:
            return {height.value, "FL", "STD"};
        case tnp::HeightReference::Unlimited:
            break;
    }
    return {std::nullopt, {}, "UNL"};
}

std::vector<LatLon> exteriorRing(const std::vector<LatLon>& outline) {
    std::vector<LatLon> ring = outline;
    if (ring.size() < 3) return ring;
    // Twice the signed area in the plane of longitude and latitude: positive counter-clockwise.
    double area = 0;
    // The modulo pairs the last vertex with the first. The square (0,0), (1,0), (1,1), (0,1) in
    // longitude and latitude sums to 2 and keeps its order.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const LatLon& a = ring[i];
        const LatLon& b = ring[(i + 1) % ring.size()];
        area += a.longitude * b.latitude - b.longitude * a.latitude;
    }
    if (area < 0) std::reverse(ring.begin(), ring.end());
    // Only after the reversal, so that the vertex repeated is the one now in front.
    ring.push_back(ring.front());
    return ring;
}

std::string degrees(double value) {
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    // to_chars writes no terminating null, so the string is bounded by the end it returns.
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace kestrove
