// A copy of a file, byte for byte, that replaces its target only once it is complete: the
// target is either what it was or the whole copy.
#pragma once

#include <filesystem>

namespace kestrove {

// Throws KestroveError naming the file that was copied when the copy fails.
void copyWhole(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kestrove
