// Reading the positions and radii that the output files hold, in the one place both map
// readers use: a field that is not well formed gives nothing, never a guess.
#pragma once

#include <optional>
#include <string_view>

#include "map/Geodesy.h"

namespace kestrove {

// TNP fields: "N513000" (hemisphere N or S, degrees, minutes, seconds) and "W0010000"
// (E or W, three digits of degrees). Every digit in its place, minutes and seconds below 60.
std::optional<double> tnpLatitude(std::string_view field);
std::optional<double> tnpLongitude(std::string_view field);
std::optional<LatLon> tnpPosition(std::string_view latitude, std::string_view longitude);

// An OpenAir position as the converter writes it: "51:30:00 N 001:00:00 W". Degrees and
// minutes, seconds optional; blanks between the parts and before the hemisphere letters.
std::optional<LatLon> openAirPosition(std::string_view text);

// A radius in nautical miles: a positive decimal number, blanks around it allowed.
std::optional<double> radiusNauticalMiles(std::string_view text);

}  // namespace kestrove
