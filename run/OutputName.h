// The output file name that the master file's header proposes for a format.
#pragma once

#include <string>
#include <string_view>

namespace kestrove {

// The header's text from column 2 with the extension the format asks for.
std::string proposedOutputName(std::string_view header, int outputFormat);

}  // namespace kestrove
