#include "ui/QtDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include "base/FileNames.h"
#include "base/PlatformFile.h"
#include "run/OwnFiles.h"
#include "ui/AnsiText.h"
#include "ui/FileManager.h"
#include "ui/ScreenFit.h"
#include "ui/WindowPlacement.h"

namespace kestrove {
namespace {

// Per user, never in the working folder: the folder the last output went to.
constexpr const char* kOutputFolderKey = "OutputFolder";
// The first of the file types when others are offered: what the chosen format writes.
constexpr const char* kOutputType = "Airspace file of the chosen format";
// Wide enough for the name, size, type and date columns of the detailed view.
constexpr QSize kSaveDialogSize{720, 440};
// Room for ten records of a line or two each.
constexpr QSize kLeftOutSize{640, 420};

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

// The name in the dialog's name box, in the folder the dialog shows. Windows' own dialog puts
// what Qt hands it into that box as it stands, and Qt hands it a whole path spelt with forward
// slashes ("C:/Users/..."), which the box shows and Wine's refuses: there it gets the name
// alone. Qt's own dialog and the desktops' dialogs take the whole path and show the name.
void proposeName(QFileDialog& dialog, const QString& name) {
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        dialog.selectUrl(QUrl::fromLocalFile(name));
    else
        dialog.selectFile(QDir(dialog.directory()).filePath(name));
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
// dialog refuses the program's own files and asks before overwriting any other. It opens
// where the last output went, the working folder the first time, with the proposed name.
std::optional<std::filesystem::path> QtDialogs::chooseSaveFile(const std::string& proposedName) {
    std::optional<SaveChoice> choice = chooseSaveFileOf(proposedName, {});
    if (!choice) return std::nullopt;
    return choice->path;
}

// With other types of file offered, the first in the list of types is the output itself; one
// of the others chosen gives the proposed name its extension. What decides is the type
// chosen, never the name typed, which is used as typed.
std::optional<SaveChoice> QtDialogs::chooseSaveFileOf(const std::string& proposedName,
                                                      std::span<const SaveFileType> others) {
    const QString folder = outputFolder(folder_);
    SaveDialog dialog(parent_, folder, folder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QDir(folder).filePath(fromAnsi(proposedName)));
    QStringList types;
    if (!others.empty()) {
        types << QStringLiteral("%1 (*)").arg(QString::fromLatin1(kOutputType));
        for (const SaveFileType& other : others)
            types
                << QStringLiteral("%1 (*%2)").arg(fromAnsi(other.name), fromAnsi(other.extension));
        dialog.setNameFilters(types);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& type) {
            const qsizetype chosen = types.indexOf(type);
            const std::string name =
                chosen > 0 ? changeExtension(proposedName, others[chosen - 1].extension)
                           : proposedName;
            proposeName(dialog, fromAnsi(name));
        });
    }
    dialog.resize(sizeOnScreen(kSaveDialogSize, parent_));
    showColumnsInFull(dialog);
    // Centred over the window as a dialog stands, but never past the screen's edge.
    if (parent_) centreOn(dialog, *parent_->window());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    QSettings().setValue(kOutputFolderKey, QFileInfo(chosen).absolutePath());
    const qsizetype type = types.indexOf(dialog.selectedNameFilter());
    // Qt names files with forward slashes on every platform; the core names the output in
    // its messages as it got it.
    return SaveChoice{pathFromQString(QDir::toNativeSeparators(chosen)),
                      type > 0 ? &others[type - 1] : nullptr};
}

void QtDialogs::showError(const KestroveError& error) {
    QMessageBox::critical(parent_, QGuiApplication::applicationDisplayName(), errorText(error));
}

// One entry a record, in a list the pilot can read down, select and copy from, under the
// sentence that says what happened and the master file's name; each says the line and the
// fault, wrapped to the width of the box. Enter closes it.
void QtDialogs::showLeftOut(const std::string& summary, const std::string& master,
                            const std::vector<LeftOutRecord>& records) {
    QDialog dialog(parent_);
    dialog.setObjectName("LeftOutDialog");
    dialog.setWindowTitle(QGuiApplication::applicationDisplayName());
    auto* layout = new QVBoxLayout(&dialog);
    auto* said = new QLabel(messageText(summary) + "\n\n" + fromAnsi(master) + ":", &dialog);
    said->setWordWrap(true);
    said->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(said);
    auto* list = new QListWidget(&dialog);
    list->setObjectName("LeftOutList");
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const LeftOutRecord& record : records)
        list->addItem(record.line > 0
                          ? QString("line %1: %2").arg(record.line).arg(messageText(record.text))
                          : messageText(record.text));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    dialog.resize(sizeOnScreen(kLeftOutSize, parent_));
    if (parent_) centreOn(dialog, *parent_->window());
    dialog.exec();
}

QString writtenText(const WrittenOutput& written) {
    QString text = QString("Written: %1\nFormat: %2\n%3 %4")
                       .arg(QDir::toNativeSeparators(pathToQString(written.file)),
                            fromAnsi(written.formatName))
                       .arg(written.airspaces)
                       .arg(written.airspaces == 1 ? "airspace" : "airspaces");
    if (written.leftOut > 0)
        text += QString("\n%1 %2 of the master file left out, as listed before")
                    .arg(written.leftOut)
                    .arg(written.leftOut == 1 ? "record" : "records");
    return text;
}

// Said before the program ends, so that the pilot knows where the file went; the file
// manager, where there is one, shows it.
void QtDialogs::showWritten(const WrittenOutput& written) {
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                    writtenText(written), QMessageBox::Ok, parent_);
    box.setObjectName("WrittenBox");
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* show = nullptr;
    if (canShowInFileManager()) {
        show = box.addButton("Show in folder", QMessageBox::ActionRole);
        show->setObjectName("ShowInFolderButton");
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (show && box.clickedButton() == show) showInFileManager(pathToQString(written.file));
}

}  // namespace kestrove
