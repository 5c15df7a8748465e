// The about box: the program's version with the amendment of the loaded master file and the
// working folder. The options window's caption is the master file's, so the version lives
// here, opened by F1 or the window's context menu.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace kestrove {

class TKestroveTopForm;

// The box's text for a window whose caption is given (the amendment follows its prefix).
QString aboutText(const std::string& caption, const std::filesystem::path& folder);

void addAboutBox(TKestroveTopForm& window, const std::filesystem::path& folder);

}  // namespace kestrove
