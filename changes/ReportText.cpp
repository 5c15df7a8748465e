/*
 * Lays a change report out as a flat list of lines, each tagged with the part it belongs to.
 * reportLines sets the order: titles, counts, lost choices, then the sections, with a blank line
 * before each block after the titles. countLines adds the counts and leans on counted to word
 * them. Change lines point into the report, so it must outlive the lines, with its sections left
 * unaltered.
 */
#include "changes/ReportText.h"

#include <array>
#include <string_view>

#include "base/FileNames.h"
#include "base/PlatformFile.h"

namespace kestrove::changes {
namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::size_t kKindColumn = 11;  // "unreadable" and a blank
constexpr std::string_view kChoicesTitle = "Saved choices that no longer match";
// The order the counts tell the kinds in.
constexpr std::array kCountedKinds = {
    ChangeKind::Added, ChangeKind::Removed, ChangeKind::Renamed,   ChangeKind::Changed,
    ChangeKind::Split, ChangeKind::Joined,  ChangeKind::Unreadable};
// Indexed by the same number as counts.entries, so a swap here would put the counts under the
// wrong heading.
constexpr std::array<std::string_view, 3> kEntryCounts = {"Wave boxes", "Letters of Agreement",
                                                          "Radio advisory areas"};

// "2 added, 1 removed", in the order of the kinds; empty when all are 0.
std::string counted(const std::array<std::size_t, kChangeKinds>& counts) {
    std::string text;
    for (ChangeKind kind : kCountedKinds) {
        const std::size_t n = counts[static_cast<std::size_t>(kind)];
        if (n == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(n) + " " + std::string(kindWord(kind));
    }
    return text;
}

std::string choicesCount(const std::vector<LostChoice>* lost) {
    const std::string prefix = "Saved choices: ";
    if (!lost)
        return prefix + "none, as the working folder has no " + std::string(kSettingsFileName);
    // Null is dealt with first, as it tells of no settings file, whereas an empty list tells that
    // nothing was lost.
    if (lost->empty()) return prefix + "all still match";
    return prefix + std::to_string(lost->size()) +
           (lost->size() == 1 ? " no longer matches" : " no longer match");
}

void countLines(const ChangeReport& report, const std::vector<LostChoice>* lost,
                std::vector<ReportLine>& lines) {
    const ChangeCounts& counts = report.counts;
    lines.push_back({LinePart::Counts, "Airspaces: " + airspaceCounts(counts)});
    for (std::size_t kind = 0; kind < kEntryCounts.size(); ++kind) {
        const std::string entries = counted(counts.entries[kind]);
        // Entry kinds without a change get no line, while the airspaces and the saved choices are
        // told even when nothing changed.
        if (!entries.empty())
            lines.push_back({LinePart::Counts, std::string(kEntryCounts[kind]) + ": " + entries});
    }
    if (counts.retitled > 0)
        lines.push_back(
            {LinePart::Counts, "Blocks: " + std::to_string(counts.retitled) + " retitled"});
    lines.push_back({LinePart::Counts, choicesCount(lost)});
}

}  // namespace

std::string amendmentLabel(const std::string& amendment) {
    return amendment.empty() ? "(none)" : amendment;
}

std::string airspaceCounts(const ChangeCounts& counts) {
    const std::string changed = counted(counts.airspaces);
    // With all kinds at 0 and 120 airspaces alike this gives "no change; 120 the same".
    return (changed.empty() ? std::string("no change") : changed) + "; " +
           std::to_string(counts.same) + " the same";
}

std::string changeLine(const Change& change) {
    std::string word(kindWord(change.kind));
    // Pads the word so that the texts line up: "changed" gets 4 blanks to reach 11. resize would
    // also cut a longer word, so kKindColumn must exceed the longest one.
    word.resize(kKindColumn, ' ');
    return std::string(kIndent) + word + change.text;
}

std::vector<ReportLine> reportLines(const ChangeReport& report,
                                    const std::vector<LostChoice>* lost) {
    std::vector<ReportLine> lines;
    lines.push_back({LinePart::Title, "Changes from amendment " +
                                          amendmentLabel(report.oldAmendment) + " to amendment " +
                                          amendmentLabel(report.newAmendment)});
    lines.push_back({LinePart::Title, "Old master: " + ansiName(report.oldFile)});
    lines.push_back({LinePart::Title, "New master: " + ansiName(report.newFile)});
    lines.push_back({LinePart::Blank, {}});
    countLines(report, lost, lines);
    // Null and empty both leave this block out; the count line above has already told them apart.
    if (lost && !lost->empty()) {
        lines.push_back({LinePart::Blank, {}});
        lines.push_back({LinePart::ChoicesTitle, std::string(kChoicesTitle)});
        for (const LostChoice& choice : *lost)
            lines.push_back({LinePart::Choice, std::string(kIndent) + lostChoiceText(choice)});
    }
    for (const ReportSection& section : report.sections) {
        lines.push_back({LinePart::Blank, {}});
        lines.push_back({LinePart::SectionTitle, section.title});
        // Taken by reference, since the address goes into the line; the address of a copy would
        // dangle after each turn of the loop.
        for (const Change& change : section.changes)
            lines.push_back({LinePart::Change, changeLine(change), &change});
    }
    return lines;
}

}  // namespace kestrove::changes
