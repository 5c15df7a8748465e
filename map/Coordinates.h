// Reading the positions and radii of the OpenAir the converter writes, for the map's OpenAir
// reader: a field that is not well formed gives nothing, never a guess. TNP fields are read
// by the TNP layer alone.
#pragma once

#include <optional>
#include <string_view>

#include "map/Geodesy.h"

namespace kestrove {

// An OpenAir position as the converter writes it: "51:30:00 N 001:00:00 W". Degrees and
// minutes, seconds optional; blanks between the parts and before the hemisphere letters.
std::optional<LatLon> openAirPosition(std::string_view text);

// A radius in nautical miles: a positive decimal number as TNP writes it, which the converter
// copies, blanks around it allowed.
std::optional<double> radiusNauticalMiles(std::string_view text);

}  // namespace kestrove
