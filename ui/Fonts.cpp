#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace kestrove {
namespace {

// The TrueType twin of the old bitmap face comes first: it scales on high-DPI screens. The
// stand-ins follow by how closely their widths and line spacing match it.
const QStringList kBaseFamilies{"Microsoft Sans Serif", "MS Sans Serif",         "Arial",
                                "Liberation Sans",      "DejaVu Sans Condensed", "Helvetica",
                                "Nimbus Sans"};
const QStringList kNarrowFamilies{"Arial Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed",
                                  "Nimbus Sans Narrow"};

QString firstInstalled(const QStringList& families) {
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) return family;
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
