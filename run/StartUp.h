// The part of start-up that touches no window: defaults, saved settings, the scan.
#pragma once

#include <filesystem>

#include "base/Dialogs.h"
#include "model/SelectionModel.h"

namespace kestrove {

// Puts the options to their defaults, reads the settings file when there is one, and scans
// the master file with the saved names. A file error is shown and ends the loading there:
// the options and lists stay as far as they got. A settings value that would not read is
// shown and the loading goes on. False after any error. What the scan noticed about the
// master file's shape is kept in model.masterScan.
bool LoadChoices(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs);

}  // namespace kestrove
