#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <string>

#include "ui/AnsiText.h"

namespace kestrove {
namespace {

// The TrueType twin of the old bitmap face comes first: it scales on high-DPI screens. The
// stand-ins follow by how closely their widths and line spacing match it.
const QStringList kBaseFamilies{"Microsoft Sans Serif", "MS Sans Serif",         "Arial",
                                "Liberation Sans",      "DejaVu Sans Condensed", "Helvetica",
                                "Nimbus Sans"};
const QStringList kNarrowFamilies{"Arial Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed",
                                  "Nimbus Sans Narrow"};
// Every character the window can show: its own texts are ASCII, the names of the master
// file Windows-1252.
QString shownCharacters() {
    std::string bytes;
    for (int byte = 0x21; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    return fromAnsi(bytes);
}

bool hasEveryGlyph(const QString& family) {
    const QFontMetrics metrics{QFont(family)};
    for (QChar shown : shownCharacters()) {
        if (shown.isPrint() && !shown.isSpace() && !metrics.inFont(shown)) return false;
    }
    return true;
}

// A name can stand for less than the face it names: Wine's "MS Sans Serif" is a handful of
// bitmap sizes that lose letters at others. Only a face that scales and has every glyph is
// taken.
QString firstInstalled(const QStringList& families) {
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family) && QFontDatabase::isSmoothlyScalable(family) &&
            hasEveryGlyph(family))
            return family;
    }
    return {};
}

QFont sansSerif(int pixelSize) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QFont baseFont(int pixelSize) {
    QFont font = sansSerif(pixelSize);
    static const QString family = firstInstalled(kBaseFamilies);
    if (!family.isEmpty()) font.setFamily(family);
    return font;
}

QFont narrowFont(int pixelSize) {
    static const QString family = firstInstalled(kNarrowFamilies);
    if (family.isEmpty()) {
        QFont font = baseFont(pixelSize);
        font.setStretch(QFont::Condensed);
        return font;
    }
    QFont font = sansSerif(pixelSize);
    font.setFamily(family);
    return font;
}

}  // namespace kestrove
