// A copy of a file, byte for byte, that replaces its target only once it is complete: the
// target is either what it was or the whole copy.
#pragma once

#include <filesystem>

namespace kestrove {

// Throws KestroveError naming the file that could not be read or written.
void copyWhole(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kestrove
