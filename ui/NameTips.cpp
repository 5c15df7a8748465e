/*
 * Measures a drop-down list's chosen name against its text field whenever a tooltip is requested,
 * so changes of name, font or width need no bookkeeping.
 */
#include "ui/NameTips.h"

#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace kestrove {
namespace {

class CutNameTip : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* list = qobject_cast<QComboBox*>(watched);
        // False passes the event on, so the list answers it with its own tooltip.
        if (!list || event->type() != QEvent::ToolTip || !nameIsCut(*list)) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), list->currentText(), list);
        return true;
    }
};

}  // namespace

bool nameIsCut(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    // initFrom fills in only what widgets share; the style may size the field by these.
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    option.currentText = list.currentText();
    QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, &list);
    return list.fontMetrics().horizontalAdvance(list.currentText()) > field.width();
}

void showCutNamesInFull(QComboBox& list) {
    // The list is the filter's parent and deletes it.
    list.installEventFilter(new CutNameTip(&list));
}

}  // namespace kestrove
