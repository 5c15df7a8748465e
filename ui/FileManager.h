// The system's file manager, where there is one: showing a written file in its folder.
#pragma once

#include <QString>

namespace kestrove {

// True when this system has a file manager the program knows how to ask.
bool canShowInFileManager();
// Opens the file manager at the file's folder, the file picked out where the manager can do
// that. False when nothing could be started.
bool showInFileManager(const QString& file);

}  // namespace kestrove
