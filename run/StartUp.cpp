#include "run/StartUp.h"

#include <system_error>
#include <vector>

#include "base/FileNames.h"
#include "engine/ScanSource.h"
#include "settings/SettingsFile.h"

namespace kestrove {

SettingsRead LoadSettingsOnly(SelectionModel& model, const std::filesystem::path& workingDir,
                              Dialogs& dialogs, SavedLines& savedLines) {
    model.options = SelectionOptions{};
    model.masterScan.reset();
    savedLines.clear();
    std::vector<KestroveError> unreadable;
    try {
        std::filesystem::path settings = workingDir / kSettingsFileName;
        // Only a settings file that is not there is no settings file: one that cannot even
        // be looked up (a loop of links, say) is read, so that its error is shown.
        std::error_code lookup;
        if (std::filesystem::status(settings, lookup).type() !=
            std::filesystem::file_type::not_found)
            unreadable = LoadSettings(settings, model.options, savedLines);
    } catch (const KestroveError& error) {
        dialogs.showError(error);
        return SettingsRead::Not;
    }
    // A value that would not read is told, and the start-up goes on with the rest, so that
    // the next OK does not write the saved choices away.
    for (const KestroveError& error : unreadable) dialogs.showError(error);
    clearLists(model);
    return unreadable.empty() ? SettingsRead::Whole : SettingsRead::WithFaults;
}

bool ScanAtStartUp(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs,
                   const SavedLines& savedLines, ScanProgress* progress) {
    try {
        model.masterScan =
            ScanSource(workingDir / kMasterFileName, savedLines, model, dialogs, nullptr, progress);
    } catch (const KestroveError& error) {
        dialogs.showError(error);
        return false;
    }
    return true;
}

bool LoadChoices(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs) {
    SavedLines savedLines;
    const SettingsRead settings = LoadSettingsOnly(model, workingDir, dialogs, savedLines);
    if (settings == SettingsRead::Not) return false;
    return ScanAtStartUp(model, workingDir, dialogs, savedLines) && settings == SettingsRead::Whole;
}

}  // namespace kestrove
