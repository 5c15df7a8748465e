// The scan of the master file at start-up: builds the wave box, LoA, radio advisory and
// gliding club lists with the saved choices applied, and the window caption.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Dialogs.h"
#include "engine/SelectionModel.h"

namespace kestrove {

// What the scan noticed about the master file's shape; each is shown once through dialogs.
struct ScanFindings {
    std::size_t waveTagsOutOfStepAt = 0;  // line of the first break, 0 for none
    std::size_t loaTagsOutOfStepAt = 0;
    bool noEndLine = false;

    bool any() const { return waveTagsOutOfStepAt > 0 || loaTagsOutOfStepAt > 0 || noEndLine; }
};

// Expects the lists as clearLists() leaves them. File errors are thrown.
ScanFindings ScanSource(const std::filesystem::path& masterFile, const SavedLines& savedLines,
                SelectionModel& model, Dialogs& dialogs);

// The text of the header from column 5 up to the first ".sua".
std::string amendmentText(std::string_view header);

}  // namespace kestrove
