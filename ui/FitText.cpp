/*
 * Searches, one kind of text after another, for the largest font size at which the texts of that
 * kind fit, widening boxes where there is room. For each size, fitTexts asks reachOf how far a box
 * may go and roomToFit for the smallest widening that passes textFits. Measuring leaves the
 * widgets untouched; at the end the places go back into the boxes and wrapped captions get new
 * line breaks, while setting the returned fonts is left to the caller.
 */
#include "ui/FitText.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>
#include <optional>

namespace kestrove {
namespace {

constexpr const char* kWrappedCaption = "kestroveWrappedCaption";
constexpr int kMostShrink = 3;  // pixels a kind of text may lose at most
constexpr int kGap = 4;         // kept free between a widened box and its neighbour or edge

// Lets QTextLayout choose the breaks and trims the blanks left at them. A single word wider than
// the line is not split, so fitsIn then finds the text too wide.
QString wrappedToWidth(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join('\n');
}

bool fitsIn(QSize box, const QFont& font, const QString& text, int flags) {
    // The great height leaves the text free to run down as far as it needs; its real height is
    // compared with the box afterwards.
    QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// Asks the style for the space left beside the indicator, in the font and size being tried instead
// of the check box's own.
QRect checkBoxContents(const QCheckBox& box, const QFont& font, QSize size) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.fontMetrics = QFontMetrics(font);
    option.rect = QRect(QPoint(), size);
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
}

QString caption(const QCheckBox& box, const QFont& font, int width) {
    QVariant wrapped = box.property(kWrappedCaption);
    return wrapped.isValid() ? wrappedToWidth(wrapped.toString(), font, width) : box.text();
}

bool isCentred(const QWidget& text) {
    auto* label = qobject_cast<const QLabel*>(&text);
    return label && (label->alignment() & Qt::AlignHCenter);
}

// How far the box may widen: to the nearest neighbour beside it on either hand, or the
// container's edge.
struct Reach {
    int left, right;
};

// The right limit is exclusive. For a box whose last pixel is 59 and a neighbour starting at 80,
// it is 80 - 4 = 76, so the box may grow by 76 - 59 - 1 = 16 and pixels 76 to 79 stay free.
Reach reachOf(const QList<DesignBox>& boxes, int index, const QList<QRect>& places) {
    const DesignBox& box = boxes[index];
    const QRect& place = places[index];
    Reach reach{kGap, box.bounds.width() - kGap};
    for (int i = 0; i < boxes.size(); ++i) {
        const QRect& other = places[i];
        if (i == index || boxes[i].container != box.container) continue;
        // Only boxes that share a pixel row with this one stand in its way.
        if (other.bottom() < place.top() || other.top() > place.bottom()) continue;
        if (other.left() > place.right()) reach.right = std::min(reach.right, other.left() - kGap);
        if (other.right() < place.left())
            reach.left = std::max(reach.left, other.right() + 1 + kGap);
    }
    // A box already closer to its neighbour than the gap keeps its place; the reach is never
    // smaller than the box.
    reach.left = std::min(reach.left, place.left());
    reach.right = std::max(reach.right, place.right() + 1);
    return reach;
}

// The narrowest widening of the box within its reach that lets the text fit in font.
std::optional<QRect> roomToFit(const DesignBox& box, const QRect& place, Reach reach,
                               const QFont& font) {
    const bool centred = isCentred(*box.widget);
    // A centred text grows equally on both sides so that its middle stays put, and the tighter
    // side sets the limit: with 6 pixels free on the left and 20 on the right, it grows by at most
    // 6 on each side.
    const int most = centred ? std::min(place.left() - reach.left, reach.right - place.right() - 1)
                             : reach.right - place.right() - 1;
    for (int grow = 0; grow <= std::max(most, 0); ++grow) {
        QRect wider = place.adjusted(centred ? -grow : 0, 0, grow, 0);
        if (textFits(*box.widget, font, wider.size())) return wider;
    }
    return std::nullopt;
}

}  // namespace

void markWrapped(QCheckBox& checkBox) {
    // Keeps the unbroken caption, because fitTexts replaces the visible text with a broken one and
    // must start from the whole caption the next time.
    checkBox.setProperty(kWrappedCaption, checkBox.text());
}

bool textFits(const QWidget& text, const QFont& font, QSize box) {
    if (auto* label = qobject_cast<const QLabel*>(&text)) {
        int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QMargins margins = label->contentsMargins();
        QSize inside(box.width() - margins.left() - margins.right(),
                     box.height() - margins.top() - margins.bottom());
        return fitsIn(inside, font, label->text(), flags);
    }
    // A wrapped caption is broken anew for the width at hand, so a wider box can need fewer lines.
    if (auto* check = qobject_cast<const QCheckBox*>(&text)) {
        QRect contents = checkBoxContents(*check, font, box);
        return fitsIn(contents.size(), font, caption(*check, font, contents.width()),
                      Qt::AlignLeft);
    }
    return true;
}

QList<QFont> fitTexts(QList<DesignBox>& boxes, const QList<QFont>& kindFonts) {
    QList<QFont> fonts = kindFonts;
    QList<QRect> places;
    for (const DesignBox& box : boxes) places.append(box.place);
    for (int kind = 0; kind < kindFonts.size(); ++kind) {
        const int designed = kindFonts[kind].pixelSize();
        // A kind designed at 12 pixels tries 12, 11, 10 and 9; one designed at 2 stops at 1.
        const int smallest = std::max(designed - kMostShrink, 1);
        QList<QRect> tried;
        for (int size = designed; size >= smallest; --size) {
            QFont font = kindFonts[kind];
            font.setPixelSize(size);
            // Each size starts again from the places the earlier kinds left, so widening tried for
            // a larger font is not carried over.
            tried = places;
            bool allFit = true;
            for (int i = 0; i < boxes.size(); ++i) {
                if (boxes[i].kind != kind) continue;
                std::optional<QRect> room =
                    roomToFit(boxes[i], tried[i], reachOf(boxes, i, tried), font);
                // A box that finds no room keeps its place and the loop goes on, so the others are
                // still widened if this turns out to be the last size.
                if (room) tried[i] = *room;
                allFit = allFit && room.has_value();
            }
            // Stored before the test, so that the smallest size stays in force when none lets
            // every text fit.
            fonts[kind] = font;
            if (allFit) break;
        }
        places = tried;
    }
    for (int i = 0; i < boxes.size(); ++i) {
        boxes[i].place = places[i];
        auto* check = qobject_cast<QCheckBox*>(boxes[i].widget);
        // Labels and unmarked check boxes keep their text as it is; only marked captions are
        // broken again, in the final font and width.
        if (!check || boxes[i].kind < 0 || !check->property(kWrappedCaption).isValid()) continue;
        const QFont& font = fonts[boxes[i].kind];
        check->setText(
            caption(*check, font, checkBoxContents(*check, font, places[i].size()).width()));
    }
    return fonts;
}

}  // namespace kestrove
