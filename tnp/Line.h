// One line of a TNP file as the program reads it, once: what kind of line it is and the
// values its fields hold, or why they cannot be read. Texts are views of the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrove::tnp {

enum class LineKind : std::uint8_t {
    Empty,
    Comment,  // begins with "#"; filter tags are comments to everything after the pass
    Include,  // INCLUDE=
    Title,
    Type,
    Class,
    Base,
    Tops,
    Point,
    Circle,
    Clockwise,
    Anticlockwise,
    End,    // the whole line is END, in any case
    Other,  // any other line, one beginning with a blank among them
};

constexpr bool isHeader(LineKind kind) {
    return kind >= LineKind::Type && kind <= LineKind::Tops;
}
constexpr bool isBoundary(LineKind kind) {
    return kind >= LineKind::Point && kind <= LineKind::Anticlockwise;
}
constexpr bool isArc(LineKind kind) {
    return kind == LineKind::Clockwise || kind == LineKind::Anticlockwise;
}
// Lines that change nothing for the airspaces around them.
constexpr bool isNeutral(LineKind kind) {
    return kind == LineKind::Empty || kind == LineKind::Comment;
}

enum class HeightReference : std::uint8_t {
    Surface,       // SFC, GND
    MeanSeaLevel,  // nnnnALT, nnnnAMSL
    Ground,        // nnnnAGL
    FlightLevel,   // FLnnn
    Unlimited,     // UNL, UNLTD
};

struct Height {
    HeightReference reference = HeightReference::Surface;
    int value = 0;  // feet, or the flight level's number; 0 for the surface and unlimited

    bool operator==(const Height&) const = default;
};

// A position as TNP writes it, N513000 W0010000: the two fields as written, and their
// values in seconds of arc, north and east positive.
struct Position {
    std::string_view latitude, longitude;
    std::int32_t latitudeSeconds = 0, longitudeSeconds = 0;

    double latitudeDegrees() const { return latitudeSeconds / 3600.0; }
    double longitudeDegrees() const { return longitudeSeconds / 3600.0; }
    bool samePlace(const Position& other) const {
        return latitudeSeconds == other.latitudeSeconds &&
               longitudeSeconds == other.longitudeSeconds;
    }
};

// Why a line's fields cannot be read; the field's text is in Line::faultText.
enum class LineFault : std::uint8_t {
    None,
    NoEquals,      // a keyword line without its "="
    BadPosition,   // a position that is not hemisphere letter and digits in range
    BadRadius,     // a radius that is not a positive number
    MissingField,  // a CIRCLE or arc without its RADIUS, CENTRE or TO
    UnknownField,  // a field a CIRCLE or arc does not have, or text after the fields
    BadKeyword,    // CLOCK or ANTI not followed by the rest of CLOCKWISE or ANTI-CLOCKWISE
    BadHeight,     // a BASE or TOPS value that is no height
    BadClass,      // a class letter outside A-G and X
};

struct Line {
    LineKind kind = LineKind::Other;
    std::string_view text;  // the whole line, without its line end
    // The text after the "=" of a keyword line, to the end of the line, as written: the name
    // of a TITLE line, the value of a TYPE, CLASS, BASE or TOPS line.
    std::string_view value;
    bool includeYes = false;  // an INCLUDE line that switches the records after it on
    char classLetter = 0;     // a CLASS line's letter; 0 for none (an empty class)
    Height height;            // BASE and TOPS
    Position point;           // POINT
    Position centre;          // CIRCLE and arcs
    Position end;             // the end of an arc
    std::string_view radius;  // CIRCLE and arcs, as written
    double radiusNauticalMiles = 0;
    LineFault fault = LineFault::None;
    std::string_view faultField;  // which field: "position", "centre", "RADIUS", ...
    std::string_view faultText;   // the text that would not read, as the line holds it

    bool readable() const { return fault == LineFault::None; }
};

}  // namespace kestrove::tnp
