/*
 * Gives a working folder its own place for a kept master under the user's data folder, and keeps
 * the master there.
 */
#include "ui/KeptMasters.h"

#include <QStandardPaths>

#include "base/FileNames.h"
#include "changes/KeptMaster.h"
#include "ui/AnsiText.h"

namespace kestrove {

std::filesystem::path keptMasterFile(const std::filesystem::path& workingDir) {
    const std::filesystem::path data =
        pathFromQString(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return data / "masters" / changes::keptFolderName(workingDir) / kMasterFileName;
}

void keepUsedMaster(const std::filesystem::path& workingDir, Dialogs& dialogs) {
    try {
        changes::keepMaster(workingDir / kMasterFileName, keptMasterFile(workingDir));
    } catch (const KestroveError& error) {
        // A KestroveError ends here as a message; other exceptions go on to the caller.
        dialogs.showError(error);
    }
}

}  // namespace kestrove
