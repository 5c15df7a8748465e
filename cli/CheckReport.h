// What kestrove-cli --check prints: one finding a line in the style of a compiler, so that
// editors and terminals can jump to the line, then the counts.
#pragma once

#include <iosfwd>

#include "check/Findings.h"

namespace kestrove {

// "FILE:LINE: error: TEXT" or "... warning: ...", then "N errors, M warnings". Returns the
// exit status: 1 when there is an error, else 0.
int printFindings(std::ostream& out, const Findings& findings);

}  // namespace kestrove
