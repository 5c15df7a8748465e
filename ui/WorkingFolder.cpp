#include "ui/WorkingFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <system_error>

#include "base/FileNames.h"
#include "ui/AnsiText.h"

namespace kestrove {
namespace {

constexpr const char* kLastFolderKey = "workingFolder";

QString needText() {
    return QStringLiteral(
               "Kestrove works in a folder that holds the master airspace file %1. It keeps "
               "its settings there and writes its output there.\n\nChoose that folder.")
        .arg(fromAnsi(kMasterFileName));
}

std::optional<std::filesystem::path> lastFolder(const QSettings& settings) {
    QString folder = settings.value(kLastFolderKey).toString();
    if (folder.isEmpty()) return std::nullopt;
    return pathFromQString(folder);
}

void remember(QSettings& settings, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    settings.setValue(kLastFolderKey, pathToQString(error ? folder : absolute));
    settings.sync();
}

}  // namespace

bool holdsMasterFile(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / kMasterFileName, error);
}

std::optional<std::filesystem::path> folderWithoutAsking(const FolderCandidates& candidates) {
    if (candidates.named) return candidates.named;
    if (holdsMasterFile(candidates.current)) return candidates.current;
    if (candidates.lastUsed && holdsMasterFile(*candidates.lastUsed)) return candidates.lastUsed;
    return std::nullopt;
}

FolderQuestions folderDialogs(QWidget* parent) {
    return {.explain =
                [parent](const QString& text) {
                    QMessageBox box(QMessageBox::Information,
                                    QGuiApplication::applicationDisplayName(), text,
                                    QMessageBox::Open | QMessageBox::Cancel, parent);
                    box.setDefaultButton(QMessageBox::Open);
                    return box.exec() == QMessageBox::Open;
                },
            .choose = [parent]() -> std::optional<std::filesystem::path> {
                QString folder = QFileDialog::getExistingDirectory(
                    parent, QStringLiteral("Folder holding %1").arg(fromAnsi(kMasterFileName)),
                    QDir::homePath());
                if (folder.isEmpty()) return std::nullopt;
                return pathFromQString(folder);
            }};
}

std::optional<std::filesystem::path> chooseWorkingFolder(
    const std::optional<std::filesystem::path>& named, QSettings& settings,
    const FolderQuestions& questions) {
    std::error_code error;
    std::optional<std::filesystem::path> folder =
        folderWithoutAsking({.named = named,
                             .current = std::filesystem::current_path(error),
                             .lastUsed = lastFolder(settings)});
    QString text = needText();
    while (!folder) {
        if (!questions.explain(text)) return std::nullopt;
        std::optional<std::filesystem::path> chosen = questions.choose();
        if (!chosen) return std::nullopt;
        if (holdsMasterFile(*chosen)) {
            folder = chosen;
        } else {
            text = QStringLiteral("%1 holds no %2.\n\n")
                       .arg(shownPath(*chosen), fromAnsi(kMasterFileName)) +
                   needText();
        }
    }
    if (holdsMasterFile(*folder)) remember(settings, *folder);
    return folder;
}

}  // namespace kestrove
