// Loads or creates the OpenAir mapping and colour files before an OpenAir output, and
// starts the converter afresh.
#pragma once

#include <filesystem>

#include "base/Dialogs.h"
#include "base/FileLayer.h"
#include "openair/OpenAirState.h"
#include "openair/OpenAirTables.h"

namespace kestrove {

// Runs once before every OpenAir output, after state.ColourMode has been set. The files lie
// in workingDir. File errors throw KestroveError and leave the preparation unfinished.
void PrepareOpenAir(OpenAirState& state, const std::filesystem::path& workingDir, Dialogs& dialogs,
                    FileLayer& disk = realDisk());

// The converter state every output starts from.
void resetConverter(OpenAirState& state);

}  // namespace kestrove
