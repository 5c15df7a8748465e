// Which folder the window works in. A start from the menu comes in the home folder, where no
// master file lies, so the folder is, in this order: the one named on the command line; the
// current one when it holds the master file; the one used last time (kept per user in the
// platform's settings); else one the user is asked to choose.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QSettings;
class QWidget;

namespace kestrove {

bool holdsMasterFile(const std::filesystem::path& folder);

struct FolderCandidates {
    std::optional<std::filesystem::path> named;  // on the command line
    std::filesystem::path current;
    std::optional<std::filesystem::path> lastUsed;
};

// The folder to work in without asking anybody, or nothing when the user must choose.
std::optional<std::filesystem::path> folderWithoutAsking(const FolderCandidates& candidates);

// What the user is asked, in the window's own dialogs unless a test answers instead.
struct FolderQuestions {
    // Says what the program needs (and, on a second round, what was wrong with the folder
    // chosen); true when the user goes on to choose.
    std::function<bool(const QString& text)> explain;
    // The folder chooser; nothing when cancelled.
    std::function<std::optional<std::filesystem::path>()> choose;
};
FolderQuestions folderDialogs(QWidget* parent = nullptr);

// The folder the window works in, asking until the chosen folder holds the master file;
// nothing when the user cancels, which ends the program. The folder found is kept in
// settings for the next start.
std::optional<std::filesystem::path> chooseWorkingFolder(
    const std::optional<std::filesystem::path>& named, QSettings& settings,
    const FolderQuestions& questions);

}  // namespace kestrove
