// Keeps a window inside the available area of the screen it opens on (the screen less its
// panels): a designed window too large for it is first scaled down to fit, then moved as
// little as keeps its frame inside.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace kestrove {

// The frame moved inside area; a frame larger than the area stands at its top left.
QRect keptInside(const QRect& frame, const QRect& area);

// The available area of the screen under the window's frame, or of the window's own screen.
QRect availableArea(const QWidget& window);

// The frame around the window's client area. Before the window is first shown some platforms
// do not know it yet: then that of another shown window stands in, or a guess.
QMargins frameMargins(const QWidget& window);

// Scales the window down where it must and moves its frame into the available area.
void keepOnScreen(QWidget& window);

// A size for a dialog opened over near (or on the main screen): the size wanted, less what
// the screen cannot show.
QSize sizeOnScreen(QSize wanted, const QWidget* near);

}  // namespace kestrove
