// The change report as a run makes it: the working folder's master file against an older one,
// with the saved choices of the folder's settings file read as the start-up reads them, and
// every fault told as a run tells it, in the words of a run, naming the master at fault.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/Dialogs.h"
#include "changes/ChangeReport.h"
#include "changes/MasterRead.h"
#include "changes/Matching.h"
#include "changes/ReportText.h"
#include "changes/SavedChoices.h"

namespace kestrove {

struct ChangeRun {
    changes::MasterRead old, now;
    changes::Matching matching;
    changes::ChangeReport report;
    // The saved choices that no longer match; nothing without a settings file.
    std::optional<std::vector<changes::LostChoice>> lost;
    // Something was told that a run would fail for (tags out of step, a settings value that
    // would not read), though the report could be made.
    bool findings = false;

    // Records of either master that could not be read, each told, and left out.
    std::size_t unreadable() const { return old.unreadable() + now.unreadable(); }
    // The report's lines; they point into this run's report.
    std::vector<changes::ReportLine> lines() const;
};

// Compares oldMaster with the working folder's master file. A master that cannot be read, or
// that was cut short, is told and no report is made.
std::optional<ChangeRun> RunChangeReport(const std::filesystem::path& oldMaster,
                                         const std::filesystem::path& workingDir, Dialogs& dialogs);

}  // namespace kestrove
