// What kestrove-cli --check prints: one finding a line in the style of a compiler, so that
// editors and terminals can jump to the line, then the counts.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace kestrove {

// Checks the working folder, printing "FILE:LINE: error: TEXT" or "... warning: ..." for each
// finding as it is found, then "N errors, M warnings". Returns the exit status: 1 when there
// is an error, else 0.
int printFindings(std::ostream& out, const std::filesystem::path& workingDir);

}  // namespace kestrove
