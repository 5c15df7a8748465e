#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QIcon>

namespace kestrove {

void applyProgramIdentity(QApplication& application) {
    QApplication::setApplicationName("Kestrove");
    QApplication::setOrganizationName("Kestrove");
    QApplication::setApplicationVersion(KESTROVE_VERSION);
    QGuiApplication::setDesktopFileName(kAppId);
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(kAppId).arg(size), QSize(size, size));
    application.setWindowIcon(icon);
}

}  // namespace kestrove
