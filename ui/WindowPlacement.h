// Where the two windows stand at program start: the options window centred on the welcome
// dialog, by the outer frames.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace kestrove {

// Half of each size difference, truncated toward zero: an odd difference loses its half pixel
// and -91 gives -45.
QPoint centredOn(const QRect& frame, const QRect& base);

// Moves window so that its frame is centred on base's frame, then keeps it on its screen.
// Both windows are expected to exist on the platform already (create()), as only then are
// their frames known.
void centreOn(QWidget& window, const QWidget& base);

}  // namespace kestrove
