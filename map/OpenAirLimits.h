// Reading the limits of OpenAir with class and type, which name one reference each: "GND",
// "2500ft AMSL", "FL65", "1500ft AGL", "UNL". Any other text gives nothing, never a guess.
#pragma once

#include <optional>
#include <string_view>

#include "tnp/Line.h"

namespace kestrove {

std::optional<tnp::Height> openAirLimit(std::string_view text);

}  // namespace kestrove
