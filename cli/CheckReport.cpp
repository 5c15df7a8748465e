/*
 * Gives CheckFiles a sink that prints each finding as it arrives, then takes the count line and
 * the exit status from the totals the sink kept.
 */
#include "cli/CheckReport.h"

#include <ostream>

#include "base/PlatformFile.h"
#include "base/TextUtil.h"
#include "check/CheckFiles.h"

namespace kestrove {

int printFindings(std::ostream& out, const std::filesystem::path& workingDir) {
    Findings findings([&out](const Finding& finding) {
        out << findingLine(ansiName(finding.file), finding.line,
                           finding.severity == Severity::Error, finding.text)
            << '\n';
    });
    CheckFiles(workingDir, findings);
    // One error and no warnings print as "1 error, 0 warnings".
    out << findings.errors() << (findings.errors() == 1 ? " error, " : " errors, ")
        << findings.warnings() << (findings.warnings() == 1 ? " warning" : " warnings") << '\n';
    return findings.errors() > 0 ? 1 : 0;
}

}  // namespace kestrove
