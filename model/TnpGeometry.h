// Where the boundary lines of a TNP record hold their fields, in columns counted from 1: the
// OpenAir converter reads them here and the map reads them here, so a device's picture and
// the converted file can never disagree about a coordinate.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrove::tnp {

inline constexpr std::string_view kPointKeyword = "POINT";
inline constexpr std::string_view kCircleKeyword = "CIRCLE";
inline constexpr std::string_view kClockwiseKeyword = "CLOCK";
inline constexpr std::string_view kAnticlockwiseKeyword = "ANTI";

// A latitude field: hemisphere letter, two digits of degrees, minutes, seconds; a longitude
// field has three digits of degrees.
inline constexpr std::size_t kLatitudeWidth = 7;
inline constexpr std::size_t kLongitudeWidth = 8;

struct Columns {
    std::size_t first, last;
};

// POINT=N513000 W0010000
inline constexpr Columns kPointLatitude{7, 13};
inline constexpr Columns kPointLongitude{15, 22};
// Both fields of the point together, as the converter remembers the last one.
inline constexpr Columns kPointPosition{7, 22};

// CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000
inline constexpr Columns kCircleRadius{15, 19};
inline constexpr Columns kCircleLatitude{28, 34};
inline constexpr Columns kCircleLongitude{36, 43};

// An arc line is read from its body: what follows "CLOCKWISE " or "ANTI-CLOCKWISE ".
// RADIUS=2.000 CENTRE=N513000 W0003000 TO=N513000 W0000000
inline constexpr std::size_t kClockwiseBodyColumn = 11;
inline constexpr std::size_t kAnticlockwiseBodyColumn = 16;
inline constexpr Columns kArcRadius{8, 12};
inline constexpr Columns kArcCentreLatitude{21, 27};
inline constexpr Columns kArcCentreLongitude{29, 36};
inline constexpr Columns kArcEndLatitude{41, 47};
inline constexpr Columns kArcEndLongitude{49, 56};
inline constexpr Columns kArcEndPosition{41, 56};

// Within a remembered position (kPointPosition or kArcEndPosition).
inline constexpr Columns kPositionLatitude{1, 7};
inline constexpr Columns kPositionLongitude{9, 16};

}  // namespace kestrove::tnp
