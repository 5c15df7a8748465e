// The fixed names of the files in the working directory, and the small operations on file
// names that more than one layer needs.
#pragma once

#include <string>
#include <string_view>

namespace kestrove {

inline constexpr std::string_view kMasterFileName = "KestroveDataSource.sua";
inline constexpr std::string_view kSettingsFileName = "Kestrove.ini";
inline constexpr std::string_view kMappingFileName = "OAMapping.ini";
inline constexpr std::string_view kColoursFileName = "OAColours.ini";

// The file name at the end of a path, after its last "/", "\\" or ":".
std::string_view fileNamePart(std::string_view name);

// The name with its extension (from the last "." of the file name on) replaced.
std::string changeExtension(std::string_view name, std::string_view extension);

}  // namespace kestrove
