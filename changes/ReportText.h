// The change report as lines of text, the same for a terminal, an email and the window's list:
// the amendments and the two masters at the top, the counts per kind, the saved choices that
// no longer match, then the changes block by block in the order of the new master.
#pragma once

#include <string>
#include <vector>

#include "changes/ChangeReport.h"
#include "changes/SavedChoices.h"

namespace kestrove::changes {

enum class LinePart { Title, Counts, Blank, ChoicesTitle, Choice, SectionTitle, Change };

struct ReportLine {
    LinePart part = LinePart::Blank;
    std::string text;
    const Change* change = nullptr;  // the change a Change line tells
};

// lost is null when the working folder holds no settings file, so that no choice was saved.
std::vector<ReportLine> reportLines(const ChangeReport& report,
                                    const std::vector<LostChoice>* lost);

// An amendment as the report names it: its text, or "(none)" for a header without one.
std::string amendmentLabel(const std::string& amendment);

// The airspaces' counts as the report's first count line tells them after "Airspaces: ":
// "2 added, 1 renamed; 118 the same".
std::string airspaceCounts(const ChangeCounts& counts);

// A change as its line tells it: "  changed    \"HAVERLEY CTR\": base SFC -> 1000ALT (higher)".
std::string changeLine(const Change& change);

}  // namespace kestrove::changes
