// What the scan noticed about the shape of the master file; the run sequence and the front
// ends act on it.
#pragma once

#include <cstddef>

namespace kestrove {

struct ScanFindings {
    std::size_t waveTagsOutOfStepAt = 0;  // line of the first break, 0 for none
    std::size_t loaTagsOutOfStepAt = 0;
    bool noEndLine = false;

    bool any() const { return waveTagsOutOfStepAt > 0 || loaTagsOutOfStepAt > 0 || noEndLine; }
};

}  // namespace kestrove
