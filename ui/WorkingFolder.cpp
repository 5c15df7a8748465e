/*
 * Settles on one folder at start-up, by rule where it can and by dialogs where it must. The rules
 * are tried first; when they yield nothing, a loop puts the questions to the user until a folder
 * comes back or the user cancels. An answer becomes a folder either through the user's copy of the
 * sample or through a chosen master file, and a KestroveError on the way becomes the opening text
 * of the next round. The settings carry the folder from one start to the next: read before the
 * choice, written after it.
 */
#include "ui/WorkingFolder.h"

#include <QDir>
#include <QSettings>
#include <system_error>

#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "ui/AnsiText.h"
#include "ui/InstalledSample.h"
#include "ui/QtDialogs.h"
#include "ui/WholeCopy.h"

namespace kestrove {
namespace {

// Shared by lastFolder() and remember(); under another key, a folder kept by an earlier start
// would go unnoticed.
constexpr const char* kLastFolderKey = "workingFolder";

QString masterName() {
    return fromAnsi(kMasterFileName);
}

// What the master file is and where it comes from, then what the user can do.
QString needText(bool sampleOffered) {
    QString text =
        QStringLiteral(
            "The master file, %1, holds the UK airspace in the TNP (SUA) text format: Kestrove "
            "makes the file for your flight computer from it.\n"
            "Clubs and the gliding association usually offer it as a download for the current "
            "AIRAC cycle.\n\n"
            "Choose the master file you have: Kestrove then works in its folder and keeps your "
            "choices there.")
            .arg(masterName());
    if (sampleOffered)
        text += QStringLiteral(
            " Or open the sample to try the program: its airspace is invented and not for "
            "navigation.");
    return text;
}

// A key never written reads as an empty string, hence as no folder. Whether the folder still
// exists is left to the callers.
std::optional<std::filesystem::path> lastFolder(const QSettings& settings) {
    QString folder = settings.value(kLastFolderKey).toString();
    if (folder.isEmpty()) return std::nullopt;
    return pathFromQString(folder);
}

// Stored absolute, because the next start may have another current folder: flights, chosen while
// /home/a is current, is kept as /home/a/flights. If no absolute path can be had, the folder is
// stored as given.
void remember(QSettings& settings, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    settings.setValue(kLastFolderKey, pathToQString(error ? folder : absolute));
    settings.sync();
}

// Why the folder of last time is not used again, when there was one.
QString lastFolderTrouble(const std::optional<std::filesystem::path>& last) {
    if (!last) return {};
    std::error_code error;
    if (!std::filesystem::is_directory(*last, error))
        return QStringLiteral("The folder used last time, %1, is no longer there.\n\n")
            .arg(shownPath(*last));
    // The master file is not looked for here: the caller asks only after folderWithoutAsking() has
    // failed to find it in this folder.
    return QStringLiteral("The folder used last time, %1, no longer holds %2.\n\n")
        .arg(shownPath(*last), masterName());
}

// Compares the files themselves, not the spelling of their paths, so a link to a file counts as
// that file. An error, such as a missing file, gives false.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// The user's own copy of the sample, made the first time and kept from then on with the
// choices made on it.
std::filesystem::path openSample(const SamplePlaces& sample) {
    if (!holdsMasterFile(sample.userFolder)) {
        std::error_code error;
        std::filesystem::create_directories(sample.userFolder, error);
        if (error) throw KestroveError(sample.userFolder, error.message());
        // Needs sample.installed to hold a path: explain() is told to offer the sample only then,
        // and the other way here has tested it.
        copyWhole(*sample.installed, sample.userFolder / kMasterFileName);
    }
    return sample.userFolder;
}

// The folder of a master file the user chose, once it holds it under the name the program
// reads; nothing when the user would rather not have it copied under that name.
std::optional<std::filesystem::path> takeMasterFile(const std::filesystem::path& chosen,
                                                    const FolderQuestions& questions) {
    const std::filesystem::path folder = chosen.parent_path();
    const std::filesystem::path master = folder / kMasterFileName;
    // The chosen file is already the one the program reads, so there is nothing to ask, and a copy
    // would be of the file onto itself.
    if (holdsMasterFile(folder) && sameFile(master, chosen)) return folder;
    const QString question =
        holdsMasterFile(folder) ? QStringLiteral(
                                      "Kestrove reads its master file only as %1, and %2 holds one "
                                      "already.\n\nReplace that %1 with a copy of %3?")
                                      .arg(masterName(), shownPath(folder), shownPath(chosen))
                                : QStringLiteral(
                                      "Kestrove reads its master file only as %1.\n\nCopy %2 as %1 "
                                      "into the same folder and work there?")
                                      .arg(masterName(), shownPath(chosen));
    // Asked before anything is written. After a No the caller's loop explains again, and the user
    // can choose differently.
    if (!questions.confirm(question)) return std::nullopt;
    copyWhole(chosen, master);
    return folder;
}

}  // namespace

// A link to a regular file counts, a folder of that name does not, and a path that cannot be
// examined gives false instead of throwing.
bool holdsMasterFile(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / kMasterFileName, error);
}

std::optional<std::filesystem::path> folderWithoutAsking(const FolderCandidates& candidates) {
    // Taken without looking for the master file, unlike the other two: a named folder that lacks
    // it still wins over a last-used one that holds it.
    if (candidates.named) return candidates.named;
    if (holdsMasterFile(candidates.current)) return candidates.current;
    if (candidates.lastUsed && holdsMasterFile(*candidates.lastUsed)) return candidates.lastUsed;
    return std::nullopt;
}

SamplePlaces samplePlaces() {
    return {installedSample(), userSampleFolder()};
}

std::optional<std::filesystem::path> chooseWorkingFolder(
    const std::optional<std::filesystem::path>& named, QSettings& settings,
    const FolderQuestions& questions, const SamplePlaces& sample) {
    std::error_code error;
    const std::optional<std::filesystem::path> last = lastFolder(settings);
    std::optional<std::filesystem::path> folder = folderWithoutAsking(
        {.named = named, .current = std::filesystem::current_path(error), .lastUsed = last});
    QString trouble = folder ? QString() : lastFolderTrouble(last);
    while (!folder) {
        const FolderQuestions::Answer answer = questions.explain(
            trouble + needText(sample.installed.has_value()), sample.installed.has_value());
        // Cleared before the answer is handled, so that each round reports only its own trouble:
        // after a cancelled chooser the next text is the plain explanation.
        trouble.clear();
        try {
            if (answer == FolderQuestions::Answer::Cancel) return std::nullopt;
            if (answer == FolderQuestions::Answer::OpenSample) {
                folder = openSample(sample);
            } else if (std::optional<std::filesystem::path> chosen = questions.chooseMasterFile()) {
                // The installed sample itself is opened as the sample: never in place.
                const bool isSample = sample.installed && sameFile(*chosen, *sample.installed);
                folder = isSample ? openSample(sample) : takeMasterFile(*chosen, questions);
            }
        } catch (const KestroveError& fault) {
            // The throw came before folder was assigned, so it is still empty and the loop goes
            // round again.
            trouble = errorText(fault) + "\n\n";
        }
    }
    // Only a folder named on the command line can arrive here unchecked; without the master file
    // it must not displace a usable folder in the settings.
    if (holdsMasterFile(*folder)) remember(settings, *folder);
    return folder;
}

}  // namespace kestrove
