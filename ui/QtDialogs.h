// The core's dialogs as Qt shows them: message boxes, the error-type question, the save-file
// dialog and the error box, each modal over the options window.
#pragma once

#include <QString>
#include <filesystem>

#include "base/Dialogs.h"

class QWidget;

namespace kestrove {

class QtDialogs : public Dialogs {
  public:
    // The save dialog proposes its name in folder, the working directory.
    QtDialogs(QWidget* parent, std::filesystem::path folder);

    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::optional<std::filesystem::path> chooseSaveFile(const std::string& proposedName) override;
    std::optional<SaveChoice> chooseSaveFileOf(const std::string& proposedName,
                                               std::span<const SaveFileType> others) override;
    void showError(const KestroveError& error) override;
    void showLeftOut(const std::string& summary, const std::string& master,
                     const std::vector<LeftOutRecord>& records) override;
    void showWritten(const WrittenOutput& written) override;

  private:
    QWidget* parent_;
    std::filesystem::path folder_;
};

// A text of the core as a message box shows it: decoded, its CR-separated lines on lines.
QString messageText(const std::string& text);
// An error as the error box shows it: the file name as the platform spells it, then the rest.
QString errorText(const KestroveError& error);
// What the window says of a written output: the file in full, its format, its airspaces.
QString writtenText(const WrittenOutput& written);

}  // namespace kestrove
