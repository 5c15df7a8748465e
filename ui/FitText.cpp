#include "ui/FitText.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>

namespace kestrove {
namespace {

constexpr const char* kWrappedCaption = "kestroveWrappedCaption";
constexpr int kMostShrink = 3;  // pixels a text may lose at most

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

bool fitsIn(const QRect& place, const QFont& font, const QString& text, int flags) {
    QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, place.width(), 100000), flags, text);
    return needed.width() <= place.width() && needed.height() <= place.height();
}

// Steps the font down until fits() holds for it, or as far as it may shrink.
template <typename Fits>
QFont fitted(QFont font, Fits fits) {
    const int designed = font.pixelSize();
    while (!fits(font) && font.pixelSize() > std::max(designed - kMostShrink, 1))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void fitLabel(QLabel& label) {
    int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    QRect place = label.contentsRect();
    QFont font =
        fitted(label.font(), [&](const QFont& f) { return fitsIn(place, f, label.text(), flags); });
    if (font != label.font()) label.setFont(font);
}

void fitCheckBox(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    QRect place = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    QVariant wrapped = box.property(kWrappedCaption);
    auto caption = [&](const QFont& f) {
        return wrapped.isValid() ? wrappedToWidth(wrapped.toString(), f, place.width())
                                 : box.text();
    };
    QFont font = fitted(
        box.font(), [&](const QFont& f) { return fitsIn(place, f, caption(f), Qt::AlignLeft); });
    box.setText(caption(font));
    if (font != box.font()) box.setFont(font);
}

}  // namespace

void markWrapped(QCheckBox& checkBox) {
    checkBox.setProperty(kWrappedCaption, checkBox.text());
}

void fitTexts(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) fitLabel(*label);
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) fitCheckBox(*box);
}

}  // namespace kestrove
