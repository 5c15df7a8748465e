// The keywords of a TNP file, each spelled here once: the reading of a line compares with
// them, and the filter pass writes the lines it makes from them.
#pragma once

#include <string_view>

namespace kestrove::tnp {

inline constexpr std::string_view kIncludePrefix = "INCLUDE=";
inline constexpr std::string_view kIncludeYes = "INCLUDE=YES";
inline constexpr std::string_view kIncludeNo = "INCLUDE=NO";
inline constexpr std::string_view kTitlePrefix = "TITLE=";
inline constexpr std::string_view kTypePrefix = "TYPE=";
inline constexpr std::string_view kClassPrefix = "CLASS=";
inline constexpr std::string_view kBasePrefix = "BASE=";
inline constexpr std::string_view kTopsPrefix = "TOPS=";
inline constexpr std::string_view kEndLine = "END";

// The lines the filter pass makes in place of tags and of the lines they own.
inline constexpr std::string_view kIncludeNoComment = "#INCLUDE=NO";
inline constexpr std::string_view kClassG = "CLASS=G";
inline constexpr std::string_view kClassD = "CLASS=D";
// Followed by the rest of the master's CLASS or INCLUDE line, from its ninth or twelfth column.
inline constexpr std::string_view kClassGMade = "CLASS=G ";
inline constexpr std::string_view kClassDMade = "CLASS=D ";
inline constexpr std::string_view kIncludeNoMade = "INCLUDE=NO ";
inline constexpr std::string_view kTypeOther = "TYPE=OTHER";
inline constexpr std::string_view kTypeGlidingSite = "TYPE=GSEC";

// The keywords a line is told by, compared with its first characters ignoring case.
inline constexpr std::string_view kTitleKeyword = "TITLE";
inline constexpr std::string_view kTypeKeyword = "TYPE";
inline constexpr std::string_view kClassKeyword = "CLASS";
inline constexpr std::string_view kBaseKeyword = "BASE";
inline constexpr std::string_view kTopsKeyword = "TOPS";
inline constexpr std::string_view kPointKeyword = "POINT";
inline constexpr std::string_view kCircleKeyword = "CIRCLE";
// An arc line is told by the first letters of its keyword, then the whole keyword is read.
inline constexpr std::string_view kClockwiseStart = "CLOCK";
inline constexpr std::string_view kAnticlockwiseStart = "ANTI";
inline constexpr std::string_view kClockwiseKeyword = "CLOCKWISE";
inline constexpr std::string_view kAnticlockwiseKeyword = "ANTI-CLOCKWISE";

// The fields of a CIRCLE or arc line.
inline constexpr std::string_view kRadiusField = "RADIUS";
inline constexpr std::string_view kCentreField = "CENTRE";
inline constexpr std::string_view kEndField = "TO";

// The class letters, in the order of the OpenAir mapping's columns.
inline constexpr std::string_view kClassLetters = "ABCDEFGX";
// The heights BASE and TOPS give, by their words and units.
inline constexpr std::string_view kSurface = "SFC", kGround = "GND";
inline constexpr std::string_view kUnlimited = "UNL", kUnlimitedLong = "UNLTD";
inline constexpr std::string_view kFlightLevel = "FL";
inline constexpr std::string_view kAltitude = "ALT", kAltitudeLong = "AMSL";
inline constexpr std::string_view kAboveGround = "AGL";

}  // namespace kestrove::tnp
