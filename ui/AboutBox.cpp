/*
 * Builds the text of the about box and gives the window the action that shows it. The handler
 * reads the caption from the window's model each time it runs, so the box tells the amendment of
 * that moment. The folder is a copy taken when the action was made.
 */
#include "ui/AboutBox.h"

#include <QAction>
#include <QMessageBox>

#include "base/FileNames.h"
#include "model/SelectionModel.h"
#include "ui/AnsiText.h"
#include "ui/KestroveTopForm.h"

namespace kestrove {

QString aboutText(const std::string& caption, const std::filesystem::path& folder) {
    // Before a scan, or after one that failed, the caption has no amendment.
    QString amendment = caption.starts_with(kCaptionPrefix)
                            ? fromAnsi(std::string_view(caption).substr(kCaptionPrefix.size()))
                            : QString();
    // A caption of the prefix alone ends up here too.
    if (amendment.isEmpty()) amendment = QStringLiteral("none loaded");
    // The text is HTML, so the amendment and the folder are escaped: a folder named A&B would
    // otherwise be read as markup. One arg call fills all five places in a single pass, so a "%2"
    // within a folder's name stays as it is.
    return QStringLiteral(
               "<p><b>Kestrove %1</b></p>"
               "<p>Master file amendment: %2<br>Working folder: %3</p>"
               "<p>Kestrove reads the master airspace file %4 in the working folder and "
               "writes what you keep of it on the six tabs as a file for your flight "
               "computer: TNP in three forms, or OpenAir, plain or with colours. The airspace "
               "comes from that file, not from the program; your choices are kept in %5 "
               "beside it.</p>"
               "<p>The program and its output are provided free of charge with no warranties "
               "expressed or implied. Commercial use prohibited.</p>")
        .arg(KESTROVE_VERSION, amendment.toHtmlEscaped(), shownPath(folder).toHtmlEscaped(),
             fromAnsi(kMasterFileName), fromAnsi(kSettingsFileName));
}

void addAboutBox(TKestroveTopForm& window, const std::filesystem::path& folder) {
    auto* about = new QAction(QStringLiteral("About Kestrove"), &window);
    about->setObjectName("AboutAction");
    about->setShortcut(QKeySequence(Qt::Key_F1));
    // With the window as context the connection ends with it, so the captured reference does not
    // outlive it.
    QObject::connect(about, &QAction::triggered, &window, [&window, folder] {
        QMessageBox::about(&window, QStringLiteral("About Kestrove"),
                           aboutText(window.model().caption, folder));
    });
    window.addAction(about);
    // A right click anywhere on the window that no control takes for itself.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace kestrove
