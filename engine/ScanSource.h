// The scan of the master file at start-up: builds the wave box, LoA, radio advisory and
// gliding club lists with the saved choices applied, and the window caption.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Dialogs.h"
#include "base/LineSource.h"
#include "engine/ScanProgress.h"
#include "model/ScanFindings.h"
#include "model/SelectionModel.h"

namespace kestrove {

// Reads master from its header line to its END line. Expects the lists as clearLists()
// leaves them. Each finding is shown once through dialogs; read errors are thrown. When
// savedLinesUsed is given, it tells for each saved line whether it named an entry. When progress
// is given, the entry lists change through it, for a filter pass that reads them meanwhile, and
// it hears when the scan ends, by an error too.
ScanFindings ScanSource(LineSource& master, const SavedLines& savedLines, SelectionModel& model,
                        Dialogs& dialogs, std::vector<bool>* savedLinesUsed = nullptr,
                        ScanProgress* progress = nullptr);
// The same on the file of that name.
ScanFindings ScanSource(const std::filesystem::path& masterFile, const SavedLines& savedLines,
                        SelectionModel& model, Dialogs& dialogs,
                        std::vector<bool>* savedLinesUsed = nullptr,
                        ScanProgress* progress = nullptr);

// The text of the header from column 5 up to the first ".sua".
std::string amendmentText(std::string_view header);

}  // namespace kestrove
