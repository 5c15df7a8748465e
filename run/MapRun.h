// The map's view of a run: what the output would hold with the choices as they stand,
// worked out in memory. No dialog is shown, no question asked and no file written.
#pragma once

#include <filesystem>

#include "map/Scene.h"
#include "model/SelectionModel.h"

namespace kestrove {

// The model as the window or kestrove-cli holds it, before OK: its list states and home
// club are taken as a run takes them, on a copy. Reads the master file, OAMapping.ini for
// the OpenAir formats (a missing or faulty one means the default table) and, for OpenAir
// with colour, OAColours.ini when it exists. A file or conversion error throws KestroveError.
Scene BuildMapScene(const SelectionModel& model, const std::filesystem::path& workingDir);

}  // namespace kestrove
