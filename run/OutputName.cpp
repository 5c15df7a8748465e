#include "run/OutputName.h"

#include "base/FileNames.h"
#include "base/TextUtil.h"
#include "model/OutputFormats.h"

namespace kestrove {

std::string proposedOutputName(std::string_view header, int outputFormat) {
    std::string name(textFrom(header, 2));
    std::string_view extension = outputFormatEntry(outputFormat).Extension;
    return extension.empty() ? name : changeExtension(name, extension);
}

}  // namespace kestrove
