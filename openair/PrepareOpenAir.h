// Loads or creates the OpenAir mapping and colour files before an OpenAir output, and
// starts the converter afresh.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "base/FileLayer.h"
#include "base/LineSource.h"
#include "openair/OpenAirState.h"
#include "openair/OpenAirTables.h"

namespace kestrove {

// Runs once before every OpenAir output, after state.ColourMode has been set. The files lie
// in workingDir. File errors throw KestroveError and leave the preparation unfinished.
void PrepareOpenAir(OpenAirState& state, const std::filesystem::path& workingDir, Dialogs& dialogs,
                    FileLayer& disk = realDisk());

// Reads a mapping file into classMap, entry by entry, showing "Missing ':'" for each entry
// without a colon and the count message when there are not exactly 104 entries. Returns
// true when the file passed both checks; otherwise classMap may hold part of the file.
bool readMappingFile(LineSource& file, ClassTable& classMap, Dialogs& dialogs);
bool readMappingFile(const std::filesystem::path& path, ClassTable& classMap, Dialogs& dialogs);

// The 120 lines of a new mapping file: 16 comment lines, then the default entries.
std::vector<std::string> defaultMappingLines();

// Creates or replaces the mapping file with the default lines.
void writeMappingFile(const std::filesystem::path& path, FileLayer& disk = realDisk());

// The converter state every output starts from.
void resetConverter(OpenAirState& state);

}  // namespace kestrove
