/*
 * Turns the master's header into an output name by steps: the proposal with the format's
 * extension, its last path part, and a check that words a fault as a message.
 */
#include "run/OutputName.h"

#include "base/FileNames.h"
#include "base/TextUtil.h"
#include "model/OutputFormats.h"

namespace kestrove {

std::string proposedOutputName(std::string_view header, int outputFormat) {
    std::string name(textFrom(header, 2));
    std::string_view extension = outputFormatEntry(outputFormat).Extension;
    // A format without an extension leaves the header's own in place.
    return extension.empty() ? name : changeExtension(name, extension);
}

std::string proposedFileName(std::string_view proposedName) {
    return std::string(fileNamePart(proposedName));
}

std::optional<std::string> proposedFileNameFault(std::string_view fileName) {
    std::optional<std::string_view> fault = fileNameFault(fileName);
    if (!fault) return std::nullopt;
    // These names have nothing useful to quote, so they get a fixed message.
    if (fileName.empty() || fileName == "." || fileName == "..")
        return std::string("the header proposes no usable output name; name one with -o");
    return "the header proposes " + visible(fileName) + ", " + std::string(*fault) +
           "; name the output with -o";
}

}  // namespace kestrove
