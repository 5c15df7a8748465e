#include "cli/CheckReport.h"

#include <ostream>

#include "base/PlatformFile.h"
#include "base/TextUtil.h"

namespace kestrove {

int printFindings(std::ostream& out, const Findings& findings) {
    for (const Finding& finding : findings.inOrder())
        out << findingLine(ansiName(finding.file), finding.line,
                           finding.severity == Severity::Error, finding.text)
            << '\n';
    out << findings.errors() << (findings.errors() == 1 ? " error, " : " errors, ")
        << findings.warnings() << (findings.warnings() == 1 ? " warning" : " warnings") << '\n';
    return findings.errors() > 0 ? 1 : 0;
}

}  // namespace kestrove
