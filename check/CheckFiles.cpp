/*
 * Checks one working folder, the master file first and then the settings, mapping and colour files
 * that are there. A KestroveError thrown by a check becomes one finding in run, so the files after
 * it still get their turn.
 */
#include "check/CheckFiles.h"

#include <system_error>

#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "check/Checks.h"

namespace kestrove {
namespace {

using Check = void (*)(const std::filesystem::path&, Findings&);

// Runs one check; a read error ends that file's check as a finding of its own. False then.
bool run(Check check, const std::filesystem::path& file, Findings& findings) {
    try {
        check(file, findings);
        return true;
    } catch (const KestroveError& error) {
        findings.error(file, error.line(), error.detail());
        return false;
    }
}

// A link is not followed, so one whose target is gone still counts as present. A status that
// cannot be read does too, and does not throw.
bool present(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

void CheckFiles(const std::filesystem::path& workingDir, Findings& findings) {
    const std::filesystem::path master = workingDir / kMasterFileName;
    // Faults found in the master do not stop the second check; only a read error does.
    if (run(checkMaster, master, findings)) run(checkRecords, master, findings);
    const std::filesystem::path settings = workingDir / kSettingsFileName;
    if (present(settings))
        run(
            [](const std::filesystem::path& file, Findings& found) {
                checkSettings(file, file.parent_path() / kMasterFileName, found);
            },
            settings, findings);
    if (present(workingDir / kMappingFileName))
        run(checkMapping, workingDir / kMappingFileName, findings);
    if (present(workingDir / kColoursFileName))
        run(checkColours, workingDir / kColoursFileName, findings);
}

}  // namespace kestrove
