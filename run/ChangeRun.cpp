/*
 * Builds the change report in one sequence: settings first, then both masters in full, then the
 * matching, the comparison that rests on it, and the saved choices that no longer match.
 * Everything gathers in a single ChangeRun, handed back only if no step throws a KestroveError;
 * such an error is shown and the result is empty. Faults that still allow a report are shown too,
 * and the sequence goes on.
 */
#include "run/ChangeRun.h"

#include <string>
#include <system_error>

#include "base/FileNames.h"
#include "base/PlatformFile.h"
#include "base/TextUtil.h"
#include "run/Pipeline.h"
#include "run/RunMessages.h"
#include "settings/SettingsFile.h"

namespace kestrove {
namespace {

// A master cut short would have all its records past the cut reported removed.
changes::MasterRead readWhole(const std::filesystem::path& master, Dialogs& dialogs) {
    changes::MasterRead read = changes::readMaster(master, dialogs);
    // RunChangeReport catches this, so a cut in either master ends the run without a report.
    if (read.findings.noEndLine) throw KestroveError(master, std::string(kCutShortMessage));
    return read;
}

// The records of a master the comparison leaves out, in the wording of the check: the first
// few, then how many more.
void tellUnreadable(const changes::MasterRead& master, Dialogs& dialogs) {
    const std::size_t count = master.unreadable();
    if (count == 0) return;
    const std::string name = ansiName(master.file);
    std::string text = "The change report leaves out " + std::to_string(count) +
                       (count == 1 ? " record" : " records") + " of " + name +
                       " that could not be read:";
    std::size_t shown = 0;
    for (const changes::MasterAirspace& airspace : master.airspaces) {
        if (airspace.readable()) continue;
        // The count rises before the break, so the loop stops at the first unreadable record past
        // the limit. Were kShown 3 with 5 unreadable, three lines would be added and the tail
        // would say "and 2 more".
        if (shown++ == LeftOutRecords::kShown) break;
        text += "\r" + findingLine(name, airspace.faultLine, true, airspace.fault);
    }
    if (count > LeftOutRecords::kShown)
        text += "\rand " + std::to_string(count - LeftOutRecords::kShown) + " more";
    dialogs.showMessage(text);
}

}  // namespace

std::vector<changes::ReportLine> ChangeRun::lines() const {
    // A null pointer stands for no settings file, which differs from a list with no lost choices
    // in it.
    return changes::reportLines(report, lost ? &*lost : nullptr);
}

std::optional<ChangeRun> RunChangeReport(const std::filesystem::path& oldMaster,
                                         const std::filesystem::path& workingDir,
                                         Dialogs& dialogs) {
    try {
        ChangeRun run;
        // The saved choices as the start-up reads them: a value that would not read is told,
        // and the rest still read.
        const std::filesystem::path settings = workingDir / kSettingsFileName;
        SelectionOptions options;
        SavedLines saved;
        std::error_code lookup;
        // Only a file reported as absent counts as no settings. One whose status cannot be had
        // still goes to LoadSettings, so the error code itself is not looked at.
        const bool haveSettings = std::filesystem::status(settings, lookup).type() !=
                                  std::filesystem::file_type::not_found;
        if (haveSettings) {
            for (const KestroveError& error : LoadSettings(settings, options, saved)) {
                dialogs.showError(error);
                run.findings = true;
            }
        }
        run.old = readWhole(oldMaster, dialogs);
        run.now = readWhole(workingDir / kMasterFileName, dialogs);
        // Keeps a true already set by the settings errors above.
        run.findings = run.findings || run.old.findings.any() || run.now.findings.any();
        run.matching = changes::matchMasters(run.old, run.now);
        run.report = changes::compareMasters(run.old, run.now, run.matching);
        if (haveSettings)
            run.lost =
                changes::lostChoices(run.old, run.now, run.matching, saved, options.HomeClub);
        tellUnreadable(run.old, dialogs);
        tellUnreadable(run.now, dialogs);
        return run;
    } catch (const KestroveError& error) {
        dialogs.showError(error);
        return std::nullopt;
    }
}

}  // namespace kestrove
