// The part of start-up that touches no window: defaults, saved settings, the scan.
#pragma once

#include <filesystem>

#include "base/Dialogs.h"
#include "model/SelectionModel.h"

namespace kestrove {

class ScanProgress;

// Puts the options to their defaults, reads the settings file when there is one, and scans
// the master file with the saved names. A file error is shown and ends the loading there:
// the options and lists stay as far as they got. A settings value that would not read is
// shown and the loading goes on. False after any error. What the scan noticed about the
// master file's shape is kept in model.masterScan.
bool LoadChoices(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs);

// What reading the settings file came to.
enum class SettingsRead {
    Whole,       // every value read, or there is no settings file
    WithFaults,  // a value would not read: it was shown, and the rest were read
    Not,         // a file error was shown: the options stay as far as they got
};

// LoadChoices in two halves. The first: the options to their defaults, the settings file
// read, the lists emptied; savedLines gets the saved names for the scan. A run may then scan
// while it writes (RunOptions::scanBeside).
SettingsRead LoadSettingsOnly(SelectionModel& model, const std::filesystem::path& workingDir,
                              Dialogs& dialogs, SavedLines& savedLines);
// The second: the scan of the master file with the saved names. False after a file error,
// which is shown. A run that writes while it scans hands in the progress its pass reads.
bool ScanAtStartUp(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs,
                   const SavedLines& savedLines, ScanProgress* progress = nullptr);

}  // namespace kestrove
