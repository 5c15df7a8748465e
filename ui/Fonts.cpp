#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <optional>
#include <string>

#include "ui/AnsiText.h"

namespace kestrove {
namespace {

// A face by its family and, where a font database keeps a cut as a style of the family rather
// than as a family of its own, that style: Qt's FreeType database (the offscreen platform's on
// Windows) knows DejaVu Sans Condensed only as the style "Condensed" of DejaVu Sans.
struct Face {
    QString family;
    QString style = {};
};

// The TrueType twin of the old bitmap face comes first: it scales on high-DPI screens. The
// stand-ins follow by how closely their widths and line spacing match it.
const QList<Face> kBaseFaces{{"Microsoft Sans Serif"},
                             {"MS Sans Serif"},
                             {"Arial"},
                             {"Liberation Sans"},
                             {"DejaVu Sans Condensed"},
                             {"DejaVu Sans", "Condensed"},
                             {"Helvetica"},
                             {"Nimbus Sans"}};
const QList<Face> kNarrowFaces{{"Arial Narrow"},
                               {"Liberation Sans Narrow"},
                               {"DejaVu Sans Condensed"},
                               {"DejaVu Sans", "Condensed"},
                               {"Nimbus Sans Narrow"}};

// The base font's size in the design.
constexpr int kDesignPixelSize = 11;

QFont fontOf(const Face& face) {
    QFont font(face.family);
    if (!face.style.isEmpty()) font.setStyleName(face.style);
    return font;
}

// Every character the window can show: its own texts are ASCII, the names of the master
// file Windows-1252.
QString shownCharacters() {
    std::string bytes;
    for (int byte = 0x21; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    return fromAnsi(bytes);
}

bool hasEveryGlyph(const Face& face) {
    const QFontMetrics metrics(fontOf(face));
    for (QChar shown : shownCharacters()) {
        if (shown.isPrint() && !shown.isSpace() && !metrics.inFont(shown)) return false;
    }
    return true;
}

// Outlines, not bitmaps of a few sizes, which a font database may call scalable all the same.
bool hasOutlines(const Face& face) {
    QFont font = fontOf(face);
    font.setPixelSize(kDesignPixelSize);
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("I"));
    return !glyphs.isEmpty() && !raw.pathForGlyph(glyphs.first()).isEmpty();
}

bool installed(const Face& face) {
    return QFontDatabase::hasFamily(face.family) &&
           (face.style.isEmpty() || QFontDatabase::styles(face.family).contains(face.style));
}

// A name can stand for less than the face it names: Wine's "MS Sans Serif" is three bitmap
// sizes, which lose letters at others. Only a face that scales and has every glyph is taken.
std::optional<Face> firstInstalled(const QList<Face>& faces) {
    for (const Face& face : faces) {
        if (installed(face) && hasOutlines(face) && hasEveryGlyph(face)) return face;
    }
    return std::nullopt;
}

QFont sansSerif(const std::optional<Face>& face, int pixelSize) {
    QFont font = face ? fontOf(*face) : QFont();
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QFont baseFont(int pixelSize) {
    static const std::optional<Face> face = firstInstalled(kBaseFaces);
    return sansSerif(face, pixelSize);
}

QFont narrowFont(int pixelSize) {
    static const std::optional<Face> face = firstInstalled(kNarrowFaces);
    if (!face) {
        QFont font = baseFont(pixelSize);
        font.setStretch(QFont::Condensed);
        return font;
    }
    return sansSerif(face, pixelSize);
}

}  // namespace kestrove
