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
#include "run/OwnFiles.h"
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

// Refuses one of the program's own files while the dialog is still open, before its own
// "replace?" question, so that the user only has to type another name. A native dialog has
// asked that question before it hands the name over: there the run refuses the name after it.
class SaveDialog : public QFileDialog {
  public:
    SaveDialog(QWidget* parent, const QString& folder, std::filesystem::path workingFolder)
        : QFileDialog(parent, QString(), folder), workingFolder_(std::move(workingFolder)) {}

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (drawnByQt() && !chosen.isEmpty()) {
            if (std::optional<KestroveError> own =
                    ownFileRefusal(pathFromQString(chosen.constFirst()), workingFolder_)) {
                QMessageBox::critical(this, QGuiApplication::applicationDisplayName(),
                                      errorText(*own));
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    // Qt's own dialog has its widgets; a native one has none.
    bool drawnByQt() const { return findChild<QTreeView*>() != nullptr; }

    std::filesystem::path workingFolder_;
};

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
// dialog refuses the program's own files and asks before overwriting any other. It opens
// where the last output went, the working folder the first time, with the proposed name.
std::optional<std::filesystem::path> QtDialogs::chooseSaveFile(const std::string& proposedName) {
    const QString folder = outputFolder(folder_);
    SaveDialog dialog(parent_, folder, folder_);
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
    return pathFromQString(chosen);
}

void QtDialogs::showError(const KestroveError& error) {
    QMessageBox::critical(parent_, QGuiApplication::applicationDisplayName(), errorText(error));
}

}  // namespace kestrove
