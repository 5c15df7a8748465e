#include "ui/AnsiText.h"

#include <QDir>
#include <array>

namespace kestrove {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes there map
// to the C1 controls of the same value, as Windows itself decodes them.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

QString fromAnsi(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        bool high = byte >= 0x80 && byte <= 0x9F;
        text.append(QChar(high ? kHighControls[byte - 0x80] : char16_t(byte)));
    }
    return text;
}

std::filesystem::path pathFromQString(const QString& path) {
#ifdef _WIN32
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
