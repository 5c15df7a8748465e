// The master file the last output of a working folder was made from, kept in the user's data
// folder of the platform (one folder per working folder, never the working folder itself) for
// the next report of what changed.
#pragma once

#include <filesystem>

#include "base/Dialogs.h"

namespace kestrove {

std::filesystem::path keptMasterFile(const std::filesystem::path& workingDir);

// After OK wrote its output: keeps the master it was made from. A copy that cannot be kept
// is told; the output stands.
void keepUsedMaster(const std::filesystem::path& workingDir, Dialogs& dialogs);

}  // namespace kestrove
