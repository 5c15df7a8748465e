// The output file name that the master file's header proposes for a format.
#pragma once

#include <string>
#include <string_view>

namespace kestrove {

// The header's text from column 2 with the extension the format asks for.
std::string proposedOutputName(std::string_view header, int outputFormat);

// The file name at the end of a path, after its last "/", "\\" or ":".
std::string_view fileNamePart(std::string_view name);

// The name with its extension (from the last "." of the file name on) replaced.
std::string changeExtension(std::string_view name, std::string_view extension);

}  // namespace kestrove
