// The two faces of the design, or the nearest installed ones. Sizes are pixel heights of
// the characters, so they keep their proportion to the layout at every screen scale.
#pragma once

#include <QFont>

namespace kestrove {

// "MS Sans Serif" and its nearest relatives, else the platform's sans-serif face.
QFont baseFont(int pixelSize);
// "Arial Narrow" or a condensed sans-serif face.
QFont narrowFont(int pixelSize);

}  // namespace kestrove
