// The option set and the entry records that the scan fills, the window edits, the settings
// file stores and the filter pass reads.
#pragma once

#include <string>
#include <vector>

#include "model/OutputFormats.h"

namespace kestrove {

struct SelectionOptions {
    int OutputFormat = kTnpFormat.Id;  // an Id of the output format table
    bool IncHIRTAs = false;
    bool IncRTMs = false;
    bool IncGVSs = false;
    bool IncMATZs = true;
    int Microlight = 2;  // 0 Class D, 1 Class G, 2 removed
    int Unlicenced = 2;  // 0 Class D, 1 Class G, 2 removed
    bool ATZasD = false;
    int ILSMode = 0;  // 0 as the ATZ, 1 Class G, 2 omitted
    bool ExcludeGC = false;
    std::string HomeClub;
    int HomeClubIndex = 0;  // from 1 in GlidingClubs; 0 means none
    bool ExcludeAbove = false;
    int OmitNorthIndex = 0;  // northern limit 59 - index
    int OmitSouthIndex = 8;  // southern limit 58 - index

    bool operator==(const SelectionOptions&) const = default;
};

struct WaveBoxEntry {
    std::string Name;
    bool Enabled = false;
    bool Boundaries = false;  // counts only while Enabled
    int StartPos = 0;
    int BoundaryPos = 0;
};

struct LoAEntry {
    std::string Name;
    int ExcludePos = 0;
    int IncludePos = 0;
    bool Enabled = false;
};

struct RAAEntry {
    std::string Name;
    int Position = 0;
    bool Enabled = true;
};

// The lines of the settings file that are neither keywords nor section headers.
using SavedLines = std::vector<std::string>;

inline int northernLimit(const SelectionOptions& options) {
    return 59 - options.OmitNorthIndex;
}
inline int southernLimit(const SelectionOptions& options) {
    return 58 - options.OmitSouthIndex;
}

}  // namespace kestrove
