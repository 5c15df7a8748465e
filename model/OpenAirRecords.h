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

}  // namespace kestrove::openair
