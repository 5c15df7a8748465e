// The map's projection: transverse Mercator on the sphere about the meridian of 2 W, the
// conformal projection of the British national grid, so shapes keep their angles and
// north stays up over the whole of the UK.
#pragma once

#include "map/Geodesy.h"

namespace kestrove {

// Metres east and north of 49 N 2 W on the projection.
struct MapPoint {
    double x = 0;
    double y = 0;
};

inline constexpr double kCentralMeridian = -2.0;
inline constexpr double kOriginLatitude = 49.0;

MapPoint project(LatLon position);

}  // namespace kestrove
