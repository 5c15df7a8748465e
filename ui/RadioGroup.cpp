#include "ui/RadioGroup.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace kestrove {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(columns) {
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        buttons_.append(button);
    }
    connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::keepTabStopOnChoice);
    keepTabStopOnChoice();
    arrangeButtons();
}

// Tab lands on the chosen item only, so that Space there cannot change the choice by
// accident; the other items still take a click, and the arrow keys reach them as ever.
void RadioGroup::keepTabStopOnChoice() {
    const int stop = std::max(position(), 0);
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::setPosition(int position) {
    if (position >= 0 && position < buttons_.size()) {
        buttons_[position]->setChecked(true);
        return;
    }
    // An exclusive group never lets the last checked button go by itself.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_->setExclusive(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) arrangeButtons();
}

// The caption takes one line at the top; the rest is shared out evenly between the rows,
// the remainder split above and below, so the buttons sit the same in every group.
void RadioGroup::arrangeButtons() {
    if (buttons_.isEmpty()) return;
    const int lineHeight = QFontMetrics(font()).height();
    const int perColumn = (static_cast<int>(buttons_.size()) + columns_ - 1) / columns_;
    const int buttonWidth = (width() - 10) / columns_;
    const int spare = height() - lineHeight - 5;
    const int buttonHeight = spare / perColumn;
    const int topMargin = lineHeight + 1 + (spare % perColumn) / 2;
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setGeometry((i / perColumn) * buttonWidth + 8,
                                 (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                 buttonHeight);
    }
}

}  // namespace kestrove
