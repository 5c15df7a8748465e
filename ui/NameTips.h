// A drop-down list whose chosen name is too long for its box shows the name in full as its
// tooltip; otherwise the list's own tooltip stands.
#pragma once

class QComboBox;

namespace kestrove {

void showCutNamesInFull(QComboBox& list);
// Whether the list's box shows its chosen name only in part.
bool nameIsCut(const QComboBox& list);

}  // namespace kestrove
