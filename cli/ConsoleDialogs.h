// The dialogs answered on the console: messages to standard error one line per line, the
// question answered by a flag, the save dialog by -o or the proposed name in the folder.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "base/Dialogs.h"

namespace kestrove {

class ConsoleDialogs : public Dialogs {
  public:
    ConsoleDialogs(std::ostream& errors, std::filesystem::path folder,
                   std::optional<std::filesystem::path> output, bool overwriteMapping);

    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::optional<std::filesystem::path> chooseSaveFile(const std::string& proposedName) override;
    std::optional<std::filesystem::path> foreseenSaveFile(
        const std::string& proposedName) const override;
    void showError(const KestroveError& error) override;

    bool anyError() const { return anyError_; }

  private:
    // The save dialog's answer; nothing, and the fault, for a proposal that names no file.
    std::optional<std::filesystem::path> answer(const std::string& proposedName,
                                                std::optional<std::string>& fault) const;

    std::ostream& errors_;
    std::filesystem::path folder_;
    std::optional<std::filesystem::path> output_;
    bool overwriteMapping_;
    bool anyError_ = false;
};

}  // namespace kestrove
