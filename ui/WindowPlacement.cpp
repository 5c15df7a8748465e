#include "ui/WindowPlacement.h"

#include <QWidget>

#include "ui/ScreenFit.h"

namespace kestrove {

QPoint centredOn(const QRect& frame, const QRect& base) {
    return {base.left() + (base.width() - frame.width()) / 2,
            base.top() + (base.height() - frame.height()) / 2};
}

// The arithmetic first, then as little a move as keeps the window on its screen.
void centreOn(QWidget& window, const QWidget& base) {
    window.move(centredOn(window.frameGeometry(), base.frameGeometry()));
    keepOnScreen(window);
}

}  // namespace kestrove
