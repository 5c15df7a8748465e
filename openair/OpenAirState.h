// The state of the OpenAir output for one output file: the tables PrepareOpenAir loads and
// the converter's memory of the airspace being written. The run sequence makes one per output.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "openair/OpenAirTables.h"

namespace kestrove {

struct OpenAirState {
    // True exactly when the output is OpenAir with colour.
    bool ColourMode = false;
    std::vector<std::string> ColourLines;
    bool ColoursWritten = false;
    ClassTable ClassMap;

    // Converter state; PrepareOpenAir resets it to these values.
    std::size_t TypeRow = kOtherTypeRow;
    // kNoClassColumn when the latest CLASS line held no class letter.
    std::size_t ClassColumn = kClassXColumn;
    bool HeaderPending = false;
    std::string HeaderAN;
    std::string HeaderAL;
    std::string HeaderAH;
    // The latitude and longitude fields of the last boundary point written: a POINT, or the
    // end point of an arc.
    std::string LastLatitude;
    std::string LastLongitude;
};

}  // namespace kestrove
