/*
 * Fills the model from the working folder: default options first, then the settings file if there
 * is one, then the master file. The settings come before the scan because it matches entries and
 * clubs against them.
 */
#include "engine/StartUp.h"

#include <system_error>

#include "engine/FileNames.h"
#include "engine/ScanSource.h"
#include "settings/SettingsFile.h"

namespace kestrove {

bool LoadChoices(SelectionModel& model, const std::filesystem::path& workingDir,
                 Dialogs& dialogs) {
    model.options = SelectionOptions{};
    SavedLines savedLines;
    try {
        std::filesystem::path settings = workingDir / kSettingsFileName;
        std::error_code ignored;
        if (std::filesystem::exists(settings, ignored))
            LoadSettings(settings, model.options, savedLines);
        clearLists(model);
        ScanSource(workingDir / kMasterFileName, savedLines, model, dialogs);
    } catch (const KestroveError& error) {
        // The model may be partly filled by now.
        dialogs.showError(error);
        return false;
    }
    return true;
}

}  // namespace kestrove
