// What the core asks of whoever stands in front of it: the window shows real dialogs, the
// batch front end answers on the console, the tests record. Texts are bytes in the ANSI code
// page; a text of several lines separates them with CR.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/KestroveError.h"

namespace kestrove {

// A kind of file the save dialog offers beside the output itself, by its name in the list of
// file types and the extension it gives the proposed name.
struct SaveFileType {
    std::string_view name = {};
    std::string_view extension = {};
};

struct SaveChoice {
    std::filesystem::path path = {};
    // The file type chosen among the others offered; null for the output itself.
    const SaveFileType* other = nullptr;
};

// What a run wrote.
struct WrittenOutput {
    std::filesystem::path file;
    std::string formatName;
    // Records written that a glide computer loads: those switched on and readable.
    std::size_t airspaces = 0;
    // Records of the master file left out because they cannot be read; each was named.
    std::size_t leftOut = 0;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A plain message box with an OK button.
    virtual void showMessage(const std::string& text) = 0;
    // The error-type question with Yes and No; true for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // The save-file dialog with proposedName filled in, asking before overwriting;
    // nothing when the user cancels.
    virtual std::optional<std::filesystem::path> chooseSaveFile(
        const std::string& proposedName) = 0;
    // The same dialog offering further types of file beside the output; by default only the
    // output, as a front end without a choice of types answers.
    virtual std::optional<SaveChoice> chooseSaveFileOf(const std::string& proposedName,
                                                       std::span<const SaveFileType> others) {
        (void)others;
        std::optional<std::filesystem::path> path = chooseSaveFile(proposedName);
        if (!path) return std::nullopt;
        return SaveChoice{*path};
    }
    // The file the save dialog would choose for proposedName, where the front end knows it
    // without asking anybody or showing anything, as one that answers by itself does; nothing
    // by default. A run may ask this on a thread of its own while it makes other calls, start
    // writing that file early, and still ask the dialog when it is due.
    virtual std::optional<std::filesystem::path> foreseenSaveFile(
        const std::string& proposedName) const {
        (void)proposedName;
        return std::nullopt;
    }
    // A file or conversion error that stopped the action in progress.
    virtual void showError(const KestroveError& error) = 0;

    // Records left out of a written output: a line saying so, then each record's line in the
    // master file and its fault, in the words of the check, and "and N more" past ten. By
    // default one message of those lines, each "MASTER:LINE: error: TEXT".
    struct LeftOutRecord {
        std::size_t line;  // 0 for the last entry, "and N more"
        std::string text;
    };
    virtual void showLeftOut(const std::string& summary, const std::string& master,
                             const std::vector<LeftOutRecord>& records);
    // What was written, before the program ends; the window says it, a batch run keeps quiet.
    virtual void showWritten(const WrittenOutput&) {}
};

// Shows nothing, answers No and cancels the save dialog: for work that runs the program's
// readers without a run the user started, such as a check of the files.
class SilentDialogs : public Dialogs {
  public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    std::optional<std::filesystem::path> chooseSaveFile(const std::string&) override {
        return std::nullopt;
    }
    void showError(const KestroveError&) override {}
};

}  // namespace kestrove
