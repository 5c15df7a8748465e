#include "ui/QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <QTreeView>

#include "base/PlatformFile.h"
#include "ui/AnsiText.h"
#include "ui/ScreenFit.h"
#include "ui/WindowPlacement.h"

namespace kestrove {
namespace {

// Per user, never in the working folder: the folder the last output went to.
constexpr const char* kOutputFolderKey = "OutputFolder";
// Wide enough for the name, size, type and date columns of the detailed view.
constexpr QSize kSaveDialogSize{720, 440};

QString outputFolder(const std::filesystem::path& workingFolder) {
    QString last = QSettings().value(kOutputFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    return pathToQString(workingFolder);
}

// The size, type and date as wide as what they show, the name taking the rest; the toolkit's
// own dialog starts them all at a fixed width that cuts most of them short.
void showColumnsInFull(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>();
    if (!details) return;
    QHeaderView* columns = details->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace

QtDialogs::QtDialogs(QWidget* parent, std::filesystem::path folder)
    : parent_(parent), folder_(std::move(folder)) {}

QString messageText(const std::string& text) {
    QString shown = fromAnsi(text);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

// The core composes its message from the file's name in the ANSI code page; the name is
// shown as the user reads names on the platform, in its characters and with its separators.
QString errorText(const KestroveError& error) {
    std::string what = error.what();
    std::string file = ansiName(error.file());
    if (file.empty() || !what.starts_with(file)) return messageText(what);
    return shownPath(error.file()) + messageText(what.substr(file.size()));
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
// dialog asks before overwriting unless told not to. It opens where the last output went, the
// working folder the first time, with the proposed name filled in.
std::optional<std::filesystem::path> QtDialogs::chooseSaveFile(const std::string& proposedName) {
    const QString folder = outputFolder(folder_);
    QFileDialog dialog(parent_, QString(), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QDir(folder).filePath(fromAnsi(proposedName)));
    dialog.resize(sizeOnScreen(kSaveDialogSize, parent_));
    showColumnsInFull(dialog);
    // Centred over the window as a dialog stands, but never past the screen's edge.
    if (parent_) centreOn(dialog, *parent_->window());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    QSettings().setValue(kOutputFolderKey, QFileInfo(chosen).absolutePath());
    // Qt names files with forward slashes on every platform; the core names the output in
    // its messages as it got it.
    return pathFromQString(QDir::toNativeSeparators(chosen));
}

void QtDialogs::showError(const KestroveError& error) {
    QMessageBox::critical(parent_, QGuiApplication::applicationDisplayName(), errorText(error));
}

}  // namespace kestrove
