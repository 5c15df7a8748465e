// kestrove-cli --check: the master file and those of the settings, mapping and colour files
// of a working folder that exist, judged by the program's own readers. Nothing is written.
#pragma once

#include <filesystem>

#include "check/Findings.h"

namespace kestrove {

// A file that cannot be read is itself a finding.
Findings CheckFiles(const std::filesystem::path& workingDir);

}  // namespace kestrove
