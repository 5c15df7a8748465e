// One airspace as a glide computer reads it from the output, and what the readers found
// wrong with the records they could not make sense of.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "map/Geodesy.h"

namespace kestrove {

struct Airspace {
    // Texts as the file holds them: bytes in the ANSI code page.
    std::string name;
    std::string type;       // the TNP TYPE value as written; empty in OpenAir
    std::string className;  // the TNP class letter, or the OpenAir class code
    // The class the map draws it by: an OpenAir class code, however the file says it.
    std::string code;
    std::string base;
    std::string top;
    std::vector<LatLon> outline;  // a closed ring: the last vertex joins the first
    std::size_t line = 0;         // where the record starts, counted from 1
};

enum class RecordFaultKind {
    Unreadable,        // a line of the record whose fields cannot be read
    OutsideRecord,     // boundary lines with no record of their own
    CircleWithPoints,  // a CIRCLE together with other boundary lines
    ArcBeforePoint,    // an arc with no point of the record before it
    TooFewPoints,      // a polygon of fewer than three points, or no boundary at all
    BadCoordinates,    // a position not well formed in its columns
    NoRadius,          // a circle or arc without a readable radius
};

struct RecordFault {
    RecordFaultKind kind;
    std::size_t line;    // the line that holds the fault; the record's first for a missing part
    std::string text;    // short, for a message after "FILE:LINE: "
    std::string record;  // the record's name
};

}  // namespace kestrove
