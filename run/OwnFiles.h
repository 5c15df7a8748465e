// The program's own files of the working folder, which no output may replace: the master file
// the output is made from, the settings and the OpenAir files.
#pragma once

#include <filesystem>
#include <optional>

#include "base/KestroveError.h"

namespace kestrove {

// The error for an output that would replace one of the program's own files, however target
// names it (through a link, "..", or in another letter case on a disk that ignores case);
// nothing when target names another file.
std::optional<KestroveError> ownFileRefusal(const std::filesystem::path& target,
                                            const std::filesystem::path& workingDir);

}  // namespace kestrove
