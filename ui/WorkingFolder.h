// Which folder the window works in. A start from the menu comes in the home folder, where no
// master file lies, so the folder is, in this order: the one named on the command line; the
// current one when it holds the master file; the one used last time (kept per user in the
// platform's settings); else the pilot is told what the master file is and opens the sample
// or chooses a master file.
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
    enum class Answer { OpenSample, ChooseMasterFile, Cancel };
    // Says what the program needs and where it comes from (after what went wrong, on a later
    // round); the sample is offered only where one is installed.
    std::function<Answer(const QString& text, bool offerSample)> explain;
    // The master file chooser; nothing when cancelled.
    std::function<std::optional<std::filesystem::path>()> chooseMasterFile;
    // A question with Yes and No; true for Yes.
    std::function<bool(const QString& text)> confirm;
};
FolderQuestions folderDialogs(QWidget* parent = nullptr);

// Where the sample comes from and where the user's copy of it goes.
struct SamplePlaces {
    std::optional<std::filesystem::path> installed;
    std::filesystem::path userFolder;
};
SamplePlaces samplePlaces();

// The folder the window works in, asking until the user has one that holds the master file;
// nothing when the user cancels, which ends the program. The folder found is kept in
// settings for the next start. Nothing of the installation is written, and a file of the
// user's is replaced only when the user says so.
std::optional<std::filesystem::path> chooseWorkingFolder(
    const std::optional<std::filesystem::path>& named, QSettings& settings,
    const FolderQuestions& questions, const SamplePlaces& sample = samplePlaces());

}  // namespace kestrove
