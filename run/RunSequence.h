// What OK does: take the choices, save them, prepare OpenAir, propose and confirm the
// output name, run the filter pass into a safely written file.
#pragma once

#include <cstddef>
#include <filesystem>

#include "base/Dialogs.h"
#include "base/FileLayer.h"
#include "model/SelectionModel.h"

namespace kestrove {

enum class RunResult {
    Written,    // the output is complete under the chosen name
    Cancelled,  // the save dialog was cancelled: nothing written beyond the settings
    Failed,     // an error was shown; the window stays open for another try
};

// What a run that wrote its output wrote.
struct RunReport {
    std::filesystem::path written;
    // Records written that a glide computer loads: those switched on and readable.
    std::size_t airspaces = 0;
    // Records of the master file left out of the output because they cannot be read; each
    // was named in a message.
    std::size_t leftOut = 0;
};

struct RunOptions {
    // OK rewrites the settings file; the batch front end only when asked to.
    bool saveSettings = true;
    // Where every file is written; a test hands in a disk that fails.
    FileLayer* disk = &realDisk();
    // Filled in when the output is written.
    RunReport* report = nullptr;
};

// Written and Cancelled both end the program; the caller closes its main window.
RunResult DoIt(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs,
               const RunOptions& options = {});

}  // namespace kestrove
