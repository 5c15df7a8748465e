// The bridge between the core's texts, which are bytes in the ANSI code page (Windows-1252),
// and what Qt shows. Texts go one way only: bytes are decoded to be shown, and nothing read
// from a widget ever goes back into a file or a comparison.
#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace kestrove {

QString fromAnsi(std::string_view bytes);

// File names the way the platform spells them: wide on Windows, the local 8-bit encoding
// elsewhere. The only place a chosen file name crosses from Qt into the core.
std::filesystem::path pathFromQString(const QString& path);
QString pathToQString(const std::filesystem::path& path);
// A file name as the user reads it: in the platform's spelling with its own separators, so
// that Windows shows C:\Flights\UK.air even for a name Qt handed over as C:/Flights/UK.air.
QString shownPath(const std::filesystem::path& path);

}  // namespace kestrove
