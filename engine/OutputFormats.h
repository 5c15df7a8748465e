// The output format table: what the window lists and what the settings file stores.
#pragma once

#include <array>
#include <string_view>

namespace kestrove {

struct OutputFormatEntry {
    int Id;
    std::string_view Keyword;  // empty for the default format
    std::string_view Name;
};

inline constexpr std::array<OutputFormatEntry, 5> kOutputFormats{{
    {0, "", "TNP (Comments and INCLUDE controls)"},
    {1, "TNPGII", "TNP for Glide Navigator II"},
    {2, "TNPSYM", "TNP for SeeYou"},
    {3, "OAIR", "Open Air"},
    {4, "OAIRC", "Open Air with colour"},
}};

inline bool isOpenAirFormat(int format) { return format == 3 || format == 4; }

}  // namespace kestrove
