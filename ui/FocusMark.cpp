#include "ui/FocusMark.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>

namespace kestrove {
namespace {

class FocusMarkStyle : public QProxyStyle {
  public:
    // By the application style's name: a proxy owns the style it is given.
    FocusMarkStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
        constexpr int kInset = 3;
        painter->save();
        QPen dotted(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(kInset, kInset, -kInset - 1, -kInset - 1));
        painter->restore();
    }
};

// One style for every button of the program; the application deletes it at the end.
QStyle* focusMarkStyle() {
    static QStyle* style = [] {
        auto* made = new FocusMarkStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

}  // namespace

void markFocus(QPushButton& button) {
    button.setStyle(focusMarkStyle());
}

}  // namespace kestrove
