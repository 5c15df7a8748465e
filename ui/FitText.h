// Keeps every label and check box caption inside its box. The design measured its boxes in a
// narrow face; where a wider one stands in, a box first takes the free room beside it (to the
// right, or both ways for a centred text), and only a text that still does not fit makes its
// whole kind of text step down a pixel at a time, so that texts of one kind keep one size.
#pragma once

#include <QFont>
#include <QList>
#include <QRect>

class QCheckBox;
class QWidget;

namespace kestrove {

// The caption of a check box marked as wrapped is broken at its blanks to fit its width.
void markWrapped(QCheckBox& checkBox);

// A control as the fitting sees it: where it stands at the design's size, among which others.
struct DesignBox {
    QWidget* widget = nullptr;
    int container = 0;  // the boxes of one container are neighbours
    QRect place;        // widened here where a text needs the room
    QSize bounds;       // the container's size
    int kind = -1;      // the kind of its text; -1 for a control whose text is not fitted
};

// Chooses the font of each kind, at most a few pixels below the one given, and widens the
// boxes whose texts need it. Returns the fonts by kind; the caption of a wrapped check box is
// broken anew for its box.
QList<QFont> fitTexts(QList<DesignBox>& boxes, const QList<QFont>& kindFonts);

// Whether the text of a label or check box fits inside a box of that size in that font.
bool textFits(const QWidget& text, const QFont& font, QSize box);

}  // namespace kestrove
