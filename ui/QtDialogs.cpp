#include "ui/QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "base/PlatformFile.h"
#include "ui/AnsiText.h"

namespace kestrove {

QtDialogs::QtDialogs(QWidget* parent, std::filesystem::path folder)
    : parent_(parent), folder_(std::move(folder)) {}

QString messageText(const std::string& text) {
    QString shown = fromAnsi(text);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

// The core composes its message from the file's name in the ANSI code page; the name is
// shown the way the platform spells it, which differs from that only outside Windows.
QString errorText(const KestroveError& error) {
    std::string what = error.what();
    std::string file = ansiName(error.file());
    if (file.empty() || !what.starts_with(file)) return messageText(what);
    return pathToQString(error.file()) + messageText(what.substr(file.size()));
}

void QtDialogs::showMessage(const std::string& text) {
    QMessageBox::information(parent_, QGuiApplication::applicationDisplayName(), messageText(text));
}

bool QtDialogs::askYesNo(const std::string& text) {
    QMessageBox question(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                         messageText(text), QMessageBox::Yes | QMessageBox::No, parent_);
    question.setDefaultButton(QMessageBox::Yes);
    return question.exec() == QMessageBox::Yes;
}

// No filter and no default suffix: a name typed without an extension is used as typed. The
// dialog asks before overwriting unless told not to.
std::optional<std::filesystem::path> QtDialogs::chooseSaveFile(const std::string& proposedName) {
    QString proposed = QDir(pathToQString(folder_)).filePath(fromAnsi(proposedName));
    QString chosen = QFileDialog::getSaveFileName(parent_, QString(), proposed);
    if (chosen.isEmpty()) return std::nullopt;
    return pathFromQString(chosen);
}

void QtDialogs::showError(const KestroveError& error) {
    QMessageBox::critical(parent_, QGuiApplication::applicationDisplayName(), errorText(error));
}

}  // namespace kestrove
