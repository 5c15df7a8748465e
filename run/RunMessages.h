// What a run says of a master file it makes nothing from, for every run that reads one.
#pragma once

#include <string_view>

namespace kestrove {

// END is the only mark that a master file is whole: a download cut short has none.
inline constexpr std::string_view kCutShortMessage =
    "has no END line: it may have been cut short, so no output is written from it";

}  // namespace kestrove
