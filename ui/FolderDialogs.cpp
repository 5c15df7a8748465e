// The questions of the first start as the window asks them: the explanation with its
// choices, the file chooser for the master file, and Yes or No.
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "base/FileNames.h"
#include "ui/AnsiText.h"
#include "ui/WorkingFolder.h"

namespace kestrove {
namespace {

using Answer = FolderQuestions::Answer;

Answer explain(QWidget* parent, const QString& text, bool offerSample) {
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Cancel, parent);
    QPushButton* choose =
        box.addButton(QStringLiteral("&Choose the master file..."), QMessageBox::AcceptRole);
    choose->setObjectName("ChooseMasterFileButton");
    QPushButton* sample = nullptr;
    if (offerSample) {
        sample = box.addButton(QStringLiteral("Open the &sample"), QMessageBox::AcceptRole);
        sample->setObjectName("OpenSampleButton");
    }
    // The pilot's own file is what a flight needs; the sample is one click away.
    box.setDefaultButton(choose);
    box.exec();
    if (box.clickedButton() == choose) return Answer::ChooseMasterFile;
    if (sample && box.clickedButton() == sample) return Answer::OpenSample;
    return Answer::Cancel;
}

// Where a download usually lands, else the home folder.
QString startFolder() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return !downloads.isEmpty() && QDir(downloads).exists() ? downloads : QDir::homePath();
}

std::optional<std::filesystem::path> chooseMasterFile(QWidget* parent) {
    QFileDialog dialog(parent,
                       QStringLiteral("Choose the master file %1").arg(fromAnsi(kMasterFileName)),
                       startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("Master airspace file (%1)").arg(fromAnsi(kMasterFileName)),
         QStringLiteral("TNP airspace files (*.sua)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return pathFromQString(dialog.selectedFiles().constFirst());
}

bool confirm(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

FolderQuestions folderDialogs(QWidget* parent) {
    return {.explain = [parent](const QString& text,
                                bool offerSample) { return explain(parent, text, offerSample); },
            .chooseMasterFile = [parent] { return chooseMasterFile(parent); },
            .confirm = [parent](const QString& text) { return confirm(parent, text); }};
}

}  // namespace kestrove
