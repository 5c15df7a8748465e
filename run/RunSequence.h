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
using RunReport = WrittenOutput;

struct RunOptions {
    // OK rewrites the settings file; the batch front end only when asked to.
    bool saveSettings = true;
    // Where every file is written; a test hands in a disk that fails.
    FileLayer* disk = &realDisk();
    // Filled in when the output is written.
    RunReport* report = nullptr;
    // The saved names, when the model holds the settings only (LoadSettingsOnly): the run
    // scans the master file as a start-up would, while it writes the output.
    const SavedLines* scanBeside = nullptr;
};

// The map files beside the outputs of the format table.
enum class MapFile { GeoJson, Kml };

// Written and Cancelled both end the program; the caller closes its main window. The save
// dialog offers GeoJSON beside the format's own output.
RunResult DoIt(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs,
               const RunOptions& options = {});

// What kestrove-cli --geojson and --kml do: the airspaces a run with the choices as they
// stand would keep, as a map file written safely under target; nothing else is written.
RunResult WriteMapFile(SelectionModel& model, const std::filesystem::path& workingDir,
                       const std::filesystem::path& target, MapFile kind, Dialogs& dialogs,
                       const RunOptions& options = {});

}  // namespace kestrove
