// The pictures of the two windows, drawn by the program: the tick and the cross of the
// welcome dialog's buttons, which OK and Cancel carry too, and the program's icon in the same
// hand. The button pictures are 18 x 18 with a greyed twin for the disabled state.
#pragma once

#include <QIcon>

namespace kestrove {

inline constexpr int kButtonPictureSize = 18;

QIcon tickPicture();   // a green tick
QIcon crossPicture();  // a red cross
// A glider seen from above, in the tick's green, at the sizes window frames and task bars ask.
QIcon programIcon();

}  // namespace kestrove
