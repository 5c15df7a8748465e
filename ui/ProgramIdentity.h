// The names, version and icon the platform knows the program by: the menus, the task bar
// and the per-user settings.
#pragma once

#include <QIcon>

class QApplication;

namespace kestrove {

// The id of the desktop entry, the AppStream metainfo and the icon.
inline constexpr const char* kAppId = KESTROVE_APP_ID;

// The kestrel of the menus and packages, in the sizes they ship: every window's frame icon.
QIcon programIcon();

void applyProgramIdentity(QApplication& application);

}  // namespace kestrove
