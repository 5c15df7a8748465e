/*
 * Sets Qt's process-wide names, version and window icon in one call.
 */
#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QIcon>

namespace kestrove {

QIcon programIcon() {
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(kAppId).arg(size), QSize(size, size));
    return icon;
}

void applyProgramIdentity(QApplication& application) {
    // A default-constructed QSettings finds its store by these two names, so they must be set
    // before its first use.
    QApplication::setApplicationName("Kestrove");
    QApplication::setOrganizationName("Kestrove");
    QApplication::setApplicationVersion(KESTROVE_VERSION);
    QGuiApplication::setDesktopFileName(kAppId);
    application.setWindowIcon(programIcon());
}

}  // namespace kestrove
