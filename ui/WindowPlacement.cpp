#include "ui/WindowPlacement.h"

#include <QWidget>

namespace kestrove {

QPoint centredOn(const QRect& frame, const QRect& base) {
    return {base.left() + (base.width() - frame.width()) / 2,
            base.top() + (base.height() - frame.height()) / 2};
}

void centreOn(QWidget& window, const QWidget& base) {
    window.move(centredOn(window.frameGeometry(), base.frameGeometry()));
}

}  // namespace kestrove
