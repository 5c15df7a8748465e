/*
 * Creates each control as a child of parent, which then owns and deletes it, and gives it a name
 * and a place. Both matter to DesignLayout: it passes over controls without a name and takes the
 * geometry it finds as the design's.
 */
#include "ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/FitText.h"
#include "ui/FocusMark.h"
#include "ui/NameTips.h"

namespace kestrove {
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                 LabelLayout layout) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Otherwise QLabel guesses the format and may read a text with tags as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    bool centred = layout == LabelLayout::Centred;
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(centred);
    return label;
}

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place, CaptionLayout layout) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    // The caption must be set by now, since markWrapped stores the text it finds; fitTexts puts in
    // the line breaks later.
    if (layout == CaptionLayout::Wrapped) markWrapped(*box);
    return box;
}

QComboBox* addDropDown(QWidget* parent, const QString& name, const QRect& place) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setGeometry(place);
    showCutNamesInFull(*list);
    return list;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    markFocus(*button);
    return button;
}

}  // namespace kestrove
