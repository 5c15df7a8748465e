// The OpenAir record keywords, each with the blank or sign that follows it: the converter
// writes them and the map reads them back, from this one list.
#pragma once

#include <string_view>

namespace kestrove::openair {

inline constexpr std::string_view kClassRecord = "AC ";
inline constexpr std::string_view kNameRecord = "AN ";
inline constexpr std::string_view kBaseRecord = "AL ";
inline constexpr std::string_view kTopsRecord = "AH ";
inline constexpr std::string_view kPointRecord = "DP ";
inline constexpr std::string_view kCentreRecord = "V X=";
inline constexpr std::string_view kDirectionRecord = "V D=";
inline constexpr std::string_view kClockwiseRecord = "V D=+";
inline constexpr std::string_view kAnticlockwiseRecord = "V D=-";
inline constexpr std::string_view kArcRecord = "DB ";
inline constexpr std::string_view kRadiusRecord = "DC ";
// The pen of a class in a colour block: style, width, red, green, blue.
inline constexpr std::string_view kPenRecord = "SP ";
// Between the two positions of a DB record.
inline constexpr std::string_view kArcPointSeparator = ", ";
inline constexpr char kCommentMark = '*';

// OpenAir with class and type: the type line, the header of the file, and the limits with
// one reference each: "GND", "2500ft AMSL", "FL65", "1500ft AGL", "UNL".
inline constexpr std::string_view kTypeRecord = "AY ";
inline constexpr std::string_view kVersionLine = "*VERSION: 2.0";
inline constexpr std::string_view kWrittenByRecord = "*WRITTEN_BY: ";
inline constexpr std::string_view kSurfaceLimit = "GND";
inline constexpr std::string_view kUnlimitedLimit = "UNL";
inline constexpr std::string_view kFlightLevelLimit = "FL";
inline constexpr std::string_view kAboveSeaLevelLimit = "ft AMSL";
inline constexpr std::string_view kAboveGroundLimit = "ft AGL";

}  // namespace kestrove::openair
