// What OK does: take the choices, save them, prepare OpenAir, propose and confirm the
// output name, run the filter pass into a safely written file.
#pragma once

#include <filesystem>

#include "engine/Dialogs.h"
#include "engine/SelectionModel.h"

namespace kestrove {

enum class RunResult {
    Written,    // the output is complete under the chosen name
    Cancelled,  // the save dialog was cancelled: nothing written beyond the settings
    Failed,     // an error was shown; the window stays open for another try
};

// Written and Cancelled both end the program; the caller closes its main window.
RunResult DoIt(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs,
               bool saveSettings = true);

}  // namespace kestrove
