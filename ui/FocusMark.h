// A push button with the focus carries a dotted frame inside its edge. Some styles mark the
// default button and the focused one alike, so a focused OK, which is also the default, would
// show no sign of the focus at all.
#pragma once

class QPushButton;

namespace kestrove {

void markFocus(QPushButton& button);

}  // namespace kestrove
