// The output file name that the master file's header proposes for a format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrove {

// The header's text from column 2 with the extension the format asks for.
std::string proposedOutputName(std::string_view header, int outputFormat);

// Where no save dialog asks (the batch front end): the file name the proposal ends in, so that
// no header can send the output outside the working folder.
std::string proposedFileName(std::string_view proposedName);

// Why such a file name from the header is not written, as the message about line 1 says it;
// nothing when it may be.
std::optional<std::string> proposedFileNameFault(std::string_view fileName);

}  // namespace kestrove
