/*
 * Runs the comparison of two master files, draws it if asked, and turns the outcome into an exit
 * status. The map's path is judged first, then comes the run, then the picture, and the report is
 * printed last. A failure at one of the first three steps returns 1 before any report line is
 * printed.
 */
#include "cli/Changes.h"

#include <ostream>
#include <system_error>

#include "base/TextFile.h"
#include "changes/ChangeScene.h"
#include "map/SvgPainter.h"
#include "run/ChangeRun.h"
#include "run/OwnFiles.h"

namespace kestrove {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kRecordsLeftOut = 3;

// The picture may replace neither one of the program's files nor the master it is made from.
std::optional<KestroveError> mapRefusal(const std::filesystem::path& map,
                                        const std::filesystem::path& folder,
                                        const std::filesystem::path& oldMaster) {
    if (std::optional<KestroveError> own = ownFileRefusal(map, folder)) return own;
    // The files themselves are compared, so another spelling of the old master's path is caught
    // too. With an error code the call returns false instead of throwing when the map does not
    // exist yet.
    std::error_code unknown;
    if (std::filesystem::equivalent(map, oldMaster, unknown))
        return KestroveError(
            map, "is the old master file the changes are read from: it is not replaced");
    return std::nullopt;
}

}  // namespace

int printChanges(const std::filesystem::path& folder, const std::filesystem::path& oldMaster,
                 const std::optional<std::filesystem::path>& map, std::ostream& out,
                 Dialogs& dialogs) {
    if (map) {
        if (std::optional<KestroveError> refused = mapRefusal(*map, folder, oldMaster)) {
            dialogs.showError(*refused);
            return kFailure;
        }
    }
    const std::optional<ChangeRun> run = RunChangeReport(oldMaster, folder, dialogs);
    if (!run) return kFailure;
    if (map) {
        try {
            const changes::ChangeScene scene =
                changes::buildChangeScene(run->old, run->now, run->report);
            TextWriter svg(*map);
            paintSvg(scene.scene, svg);
            svg.commit();
        } catch (const KestroveError& error) {
            dialogs.showError(error);
            return kFailure;
        }
    }
    for (const changes::ReportLine& line : run->lines()) out << line.text << '\n';
    out.flush();
    // Findings outrank records left out: a run with both returns 1, not 3, though its report is
    // printed.
    if (run->findings) return kFailure;
    return run->unreadable() > 0 ? kRecordsLeftOut : kSuccess;
}

}  // namespace kestrove
