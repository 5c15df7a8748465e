// The 18 x 18 pictures of the welcome dialog's buttons, drawn by the program with a greyed
// twin for the disabled state.
#pragma once

#include <QIcon>

namespace kestrove {

inline constexpr int kButtonPictureSize = 18;

QIcon tickPicture();   // a green tick
QIcon crossPicture();  // a red cross

}  // namespace kestrove
