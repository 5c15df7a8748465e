/*
 * Starts the desktop's own means of showing a file: Explorer on Windows, elsewhere a D-Bus call
 * sent by the dbus-send program, with opening the containing folder as the fallback.
 */
#include "ui/FileManager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kestrove {
namespace {

#ifndef _WIN32
// The freedesktop file manager interface picks the file out; without a session bus the
// folder alone is opened.
bool haveSessionBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
           !QStandardPaths::findExecutable("dbus-send").isEmpty();
}
#endif

}  // namespace

// Tells only that a way exists; showInFileManager can still return false.
bool canShowInFileManager() {
#ifdef _WIN32
    return true;
#else
    return haveSessionBus() || !QStandardPaths::findExecutable("xdg-open").isEmpty();
#endif
}

bool showInFileManager(const QString& file) {
    const QFileInfo info(file);
#ifdef _WIN32
    // Explorer expects backslashes, while Qt's paths use forward slashes.
    return QProcess::startDetached(
        "explorer.exe", {"/select," + QDir::toNativeSeparators(info.absoluteFilePath())});
#else
    // Success here means that dbus-send was started, not that a file manager answered, so the
    // folder is opened below only if there is no bus or the start fails.
    if (haveSessionBus() &&
        QProcess::startDetached(
            "dbus-send",
            {"--session", "--dest=org.freedesktop.FileManager1", "--type=method_call",
             "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
             "array:string:" + QUrl::fromLocalFile(info.absoluteFilePath()).toString(), "string:"}))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
#endif
}

}  // namespace kestrove
