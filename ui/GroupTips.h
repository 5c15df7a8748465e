// The short tooltips that say what each group of the options window is, for a pilot who
// meets a term of the airspace rules for the first time.
#pragma once

class QWidget;

namespace kestrove {

// Gives each control of the options window that stands for a group of airspace its tooltip.
void addGroupTips(QWidget& window);

}  // namespace kestrove
