// The pictures of the two windows' buttons, drawn by the program: the tick and the cross of
// the welcome dialog, which OK and Cancel carry too, 18 x 18 with a greyed twin for the
// disabled state.
#pragma once

#include <QIcon>

namespace kestrove {

inline constexpr int kButtonPictureSize = 18;

QIcon tickPicture();   // a green tick
QIcon crossPicture();  // a red cross

}  // namespace kestrove
