// The scan of the master file at start-up: builds the wave box, LoA, radio advisory and
// gliding club lists with the saved choices applied, and the window caption.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Dialogs.h"
#include "engine/SelectionModel.h"

namespace kestrove {

// Expects the lists as clearLists() leaves them. Findings about the file's shape (no END
// line, tags out of step) are shown once through dialogs; file errors are thrown.
void ScanSource(const std::filesystem::path& masterFile, const SavedLines& savedLines,
                SelectionModel& model, Dialogs& dialogs);

// The text of the header from column 5 up to the first ".sua".
std::string amendmentText(std::string_view header);

}  // namespace kestrove
