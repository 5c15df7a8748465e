// The fixed names of the files in the working directory.
#pragma once

namespace kestrove {

inline constexpr const char* kMasterFileName = "KestroveDataSource.sua";
inline constexpr const char* kSettingsFileName = "Kestrove.ini";
inline constexpr const char* kMappingFileName = "OAMapping.ini";
inline constexpr const char* kColoursFileName = "OAColours.ini";

}  // namespace kestrove
