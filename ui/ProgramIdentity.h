// The names, version and icon the platform knows the program by: the menus, the task bar
// and the per-user settings.
#pragma once

class QApplication;

namespace kestrove {

// The id of the desktop entry, the AppStream metainfo and the icon.
inline constexpr const char* kAppId = KESTROVE_APP_ID;

void applyProgramIdentity(QApplication& application);

}  // namespace kestrove
