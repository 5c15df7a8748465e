#include "base/FileNames.h"

#include "base/TextUtil.h"

namespace kestrove {

bool isProgramFileName(std::string_view name) {
    for (std::string_view own : kProgramFileNames)
        if (equalsIgnoreCase(name, own)) return true;
    return false;
}

std::string_view fileNamePart(std::string_view name) {
    std::size_t separator = name.find_last_of("/\\:");
    return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

std::string changeExtension(std::string_view name, std::string_view extension) {
    std::size_t fileNameStart = name.size() - fileNamePart(name).size();
    std::size_t dot = name.rfind('.');
    std::size_t keep = (dot == std::string_view::npos || dot < fileNameStart) ? name.size() : dot;
    return std::string(name.substr(0, keep)) + std::string(extension);
}

}  // namespace kestrove
