// kestrove-cli --check: the master file and those of the settings, mapping and colour files
// of a working folder that exist, judged by the program's own readers. Nothing is written.
#pragma once

#include <filesystem>

#include "check/Findings.h"

namespace kestrove {

// Each finding goes to findings as it is found, the files in turn; a file that cannot be read
// is itself a finding.
void CheckFiles(const std::filesystem::path& workingDir, Findings& findings);

}  // namespace kestrove
