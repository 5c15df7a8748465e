/*
 * Looks for the sample master file at a fixed path relative to the program's folder, then in the
 * platform's generic data folders, and names the folder for the user's copy without creating it.
 */
#include "ui/InstalledSample.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <system_error>

#include "base/FileNames.h"
#include "ui/AnsiText.h"

namespace kestrove {
namespace {

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload a path that is missing or cannot be read gives false instead of
    // an exception.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> sampleBeside(const std::filesystem::path& programFolder) {
    const std::filesystem::path sample =
        (programFolder / KESTROVE_DATA_FROM_PROGRAM / kMasterFileName).lexically_normal();
    if (!isFile(sample)) return std::nullopt;
    return sample;
}

std::optional<std::filesystem::path> installedSample() {
    if (auto beside = sampleBeside(pathFromQString(QCoreApplication::applicationDirPath())))
        return beside;
    const QString found =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("kestrove/%1").arg(fromAnsi(kMasterFileName)));
    // locate() returns an empty string when none of the data folders has the file.
    if (found.isEmpty()) return std::nullopt;
    return pathFromQString(found);
}

std::filesystem::path userSampleFolder() {
    return pathFromQString(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)) /
           "Sample";
}

}  // namespace kestrove
