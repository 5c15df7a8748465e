/*
 * Projects in closed form: atanh stretches the distance from the central meridian into x, and
 * atan2 gives y less the origin's.
 */
#include "map/Projection.h"

#include <cmath>
#include <numbers>

namespace kestrove {

MapPoint project(LatLon position) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    const double phi = position.latitude * kRadiansPerDegree;
    const double lambda = (position.longitude - kCentralMeridian) * kRadiansPerDegree;
    // At 1 or -1, on the equator 90 degrees from the meridian, atanh is infinite.
    const double b = std::cos(phi) * std::sin(lambda);
    const double x = kEarthRadiusMetres * std::atanh(b);
    const double y = kEarthRadiusMetres * (std::atan2(std::tan(phi), std::cos(lambda)) -
                                           kOriginLatitude * kRadiansPerDegree);
    return {x, y};
}

}  // namespace kestrove
