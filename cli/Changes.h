// kestrove-cli --changes: what changed from an older master to the working folder's, printed,
// and with --changes-map drawn, safely written like every output.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "base/Dialogs.h"

namespace kestrove {

// The exit status: 0, 1 when nothing could be made or a run would fail on what was told,
// 3 when records that could not be read were left out.
int printChanges(const std::filesystem::path& folder, const std::filesystem::path& oldMaster,
                 const std::optional<std::filesystem::path>& map, std::ostream& out,
                 Dialogs& dialogs);

}  // namespace kestrove
