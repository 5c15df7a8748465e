// The fixed names of the files in the working directory, and the small operations on file
// names that more than one layer needs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kestrove {

inline constexpr std::string_view kMasterFileName = "KestroveDataSource.sua";
inline constexpr std::string_view kSettingsFileName = "Kestrove.ini";
inline constexpr std::string_view kMappingFileName = "OAMapping.ini";
inline constexpr std::string_view kColoursFileName = "OAColours.ini";

// The program's own files of the working folder, which no output may replace.
inline constexpr std::string_view kProgramFileNames[] = {kMasterFileName, kSettingsFileName,
                                                         kMappingFileName, kColoursFileName};

// True when name is one of the program's own file names in any letter case, since the folder
// may lie on a disk that does not tell case apart.
bool isProgramFileName(std::string_view name);

// Why a file of that name must not be written in the working folder, as a phrase to follow
// the name; nothing when it may. A pilot's Windows machine refuses or misreads more names than
// Linux does, so the same names are refused everywhere, and a master file that works on one
// works on the other.
std::optional<std::string_view> fileNameFault(std::string_view name);

// Why a file name with a ':' must not be written: on NTFS "UK.sua:x" is a stream inside
// UK.sua, and "UK.sua::$DATA" UK.sua's own bytes. Nothing when it has none.
std::optional<std::string_view> streamNameFault(std::string_view fileName);

// The file name at the end of a path, after its last "/" or "\\" or a leading drive ("C:").
std::string_view fileNamePart(std::string_view name);

// Where a name leads once its links are followed to the end, as the system follows them; a
// relative link from the link's own folder. error is set when a link cannot be read or the
// links go round.
std::filesystem::path followLinks(const std::filesystem::path& name, std::error_code& error);

// The folder a name lies in: the current one for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& name);

// The name with its extension (from the last "." of the file name on) replaced.
std::string changeExtension(std::string_view name, std::string_view extension);

}  // namespace kestrove
