// Keeps every label and check box caption inside the place the design gives it. The design
// measured its places in a narrow face; where a wider one stands in, the text steps down a
// pixel at a time until it fits, rather than being cut off or spilling over its neighbours.
#pragma once

class QCheckBox;
class QWidget;

namespace kestrove {

// The caption of a check box marked as wrapped is broken at its blanks to fit its width.
void markWrapped(QCheckBox& checkBox);

// Fits the texts of every label and check box inside window.
void fitTexts(QWidget& window);

}  // namespace kestrove
