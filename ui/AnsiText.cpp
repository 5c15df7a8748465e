/*
 * Decodes Windows-1252 bytes by way of UTF-8, and converts file names with an encoding picked at
 * compile time, the same one in both directions.
 */
#include "ui/AnsiText.h"

#include <QDir>
#include <string>

#include "base/Windows1252.h"

namespace kestrove {

QString fromAnsi(std::string_view bytes) {
    const std::string utf8 = windows1252ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::filesystem::path pathFromQString(const QString& path) {
#ifdef _WIN32
    // Going through a wide string keeps characters that the ANSI code page does not have.
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toLocal8Bit().toStdString());
#endif
}

QString pathToQString(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QString::fromLocal8Bit(path.string());
#endif
}

QString shownPath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(pathToQString(path));
}

}  // namespace kestrove
