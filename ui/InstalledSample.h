// The sample master file that comes with the program, found where the program finds its
// data, and the folder of the user's own where the window works on a copy of it, so that
// nothing of the installation is ever written.
#pragma once

#include <filesystem>
#include <optional>

namespace kestrove {

// The sample in the data folder that belongs to a program in programFolder: share/kestrove
// beside bin/, as the packages, the archive and an install put it, and as the build tree
// mirrors it.
std::optional<std::filesystem::path> sampleBeside(const std::filesystem::path& programFolder);

// The sample beside this program, else in the platform's data folders; nothing when none is.
std::optional<std::filesystem::path> installedSample();

// Where the user's own copy of the sample is worked on: a folder in the user data folder.
std::filesystem::path userSampleFolder();

}  // namespace kestrove
