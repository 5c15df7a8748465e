/*
 * Answers the program's dialogs without a user: text goes to the error stream, and questions are
 * settled by what the constructor was given. Both save-file methods share answer(), which decides
 * the path, and showError also raises the flag that the caller reads through anyError() when it
 * picks the exit status.
 */
#include "cli/ConsoleDialogs.h"

#include <ostream>
#include <string_view>

#include "base/FileNames.h"
#include "base/PlatformFile.h"
#include "base/TextUtil.h"
#include "run/OutputName.h"

namespace kestrove {
namespace {

// A carriage return separates the lines of a message, so "a\rb" prints two lines, and an empty
// text still prints one empty line.
void printLines(std::ostream& out, std::string_view text) {
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\r', start);
        out << text.substr(start, end == std::string_view::npos ? end : end - start) << '\n';
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    out.flush();
}

}  // namespace

ConsoleDialogs::ConsoleDialogs(std::ostream& errors, std::filesystem::path folder,
                               std::optional<std::filesystem::path> output, bool overwriteMapping)
    : errors_(errors),
      folder_(std::move(folder)),
      output_(std::move(output)),
      overwriteMapping_(overwriteMapping) {}

void ConsoleDialogs::showMessage(const std::string& text) {
    printLines(errors_, text);
}

bool ConsoleDialogs::askYesNo(const std::string& text) {
    printLines(errors_, text);
    printLines(errors_, overwriteMapping_ ? "Yes" : "No");
    return overwriteMapping_;
}

std::optional<std::filesystem::path> ConsoleDialogs::chooseSaveFile(
    const std::string& proposedName) {
    std::optional<std::string> fault;
    std::optional<std::filesystem::path> chosen = answer(proposedName, fault);
    // The proposal comes from the master file's header, so the error points there.
    if (fault) showError(KestroveError(folder_ / kMasterFileName, 1, *fault));
    return chosen;
}

// Gives the path chooseSaveFile would give but drops the fault, so asking ahead neither prints nor
// sets anyError_.
std::optional<std::filesystem::path> ConsoleDialogs::foreseenSaveFile(
    const std::string& proposedName) const {
    std::optional<std::string> fault;
    return answer(proposedName, fault);
}

std::optional<std::filesystem::path> ConsoleDialogs::answer(
    const std::string& proposedName, std::optional<std::string>& fault) const {
    // A given output path is taken as it stands, neither joined to the folder nor checked as a
    // name.
    if (output_) return output_;
    const std::string name = proposedFileName(proposedName);
    fault = proposedFileNameFault(name);
    if (fault) return std::nullopt;
    return folder_ / pathFromAnsi(name);
}

void ConsoleDialogs::showError(const KestroveError& error) {
    // Stays set for the object's life, so a later success does not hide an earlier error.
    anyError_ = true;
    // Built from its parts, not from what(): a NUL byte read from a damaged file would
    // cut the C string short and hide the rest of the message.
    std::string text = ansiName(error.file());
    if (error.line() > 0) text += ", line " + std::to_string(error.line());
    printLines(errors_, text + ": " + error.detail());
}

}  // namespace kestrove
