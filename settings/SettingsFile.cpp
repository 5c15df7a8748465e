/*
 * Reads the settings file into the options and writes it back from them. The reader tries each
 * line against one table of keyword prefixes, in table order: a match changes an option, a line
 * opening with '[' is dropped, and what is left goes to savedLines for the scan. A number that
 * will not read is collected as an error while the reading goes on, and the two latitude limits
 * are judged together once the last line is in. The writer puts out seven sections in a fixed
 * order and commits at the end; a choice equal to its default is mostly left out, so an absent
 * line means the default.
 */
#include "settings/SettingsFile.h"

#include <array>
#include <optional>
#include <string>

#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "model/OutputFormats.h"
#include "settings/SettingsKeywords.h"

namespace kestrove {
namespace {

// One line being read: the options it may change, the first number on it that would not
// read, and how a value was read otherwise than written.
struct Reading {
    std::string_view line;
    SelectionOptions& options;
    std::optional<std::string> unreadable = {};
    std::optional<std::string> changed = {};

    // The integer in columns first..last; nothing, and the line remembered as unreadable,
    // when they hold none.
    std::optional<int> integerAt(std::size_t first, std::size_t last) {
        // Columns count from 1 and take in both ends: "MICRO=" fills columns 1 to 6, so its digit
        // is asked for with 7, 7.
        std::string_view text = columns(line, first, last);
        int value = 0;
        if (parseInteger(text, value)) return value;
        // Held here without file or line; LoadSettings adds both when it turns the message into an
        // error.
        unreadable = notAnIntegerMessage(text);
        return std::nullopt;
    }
};

// The rules are plain function pointers, so a lambda in the table can capture nothing: whatever it
// needs must reach it through Reading.
struct PrefixRule {
    std::string_view prefix;
    void (*apply)(Reading&);
};

// The microlight and unlicensed choices: 0, 1 or 2, a larger number read as 2.
void takeChoice(Reading& r, std::string_view keyword, std::size_t column, int& choice) {
    // A single column is read, so "MICRO=15" counts as 1.
    std::optional<int> value = r.integerAt(column, column);
    if (!value) return;
    choice = *value > 2 ? 2 : *value;
    if (*value > 2)
        r.changed =
            std::string(keyword) + " takes 0, 1 or 2: " + std::to_string(*value) + " is read as 2";
}

// A latitude limit: its list position, which the end of the reading puts back to 0 when it
// lies outside the list.
void takeLatitude(Reading& r, std::string_view keyword, int first, int& index) {
    std::optional<int> value = r.integerAt(7, 8);
    if (!value) return;
    // The index runs southwards from first: with 59, "SOono=55" gives 4. With 58, "SOoso=52" gives
    // 6. "SOono=60" gives -1, which stays in the option until makeLatitudesConsistent() runs.
    index = first - *value;
    if (index < 0 || index > 8)
        r.changed = std::string(keyword) + " takes " + std::to_string(first - 8) + " to " +
                    std::to_string(first) + ": " + std::to_string(*value) + " is read as " +
                    std::to_string(first);
}

// Taking the table entry as a template argument makes each format a function of its own with the
// signature PrefixRule::apply needs.
template <const OutputFormatEntry& format>
void selectFormat(Reading& r) {
    r.options.OutputFormat = format.Id;
}

// The first prefix that matches decides; "OAIRC" and "OAIRX" stand before "OAIR", which would
// match them.
const std::array<PrefixRule, 21> kPrefixRules{{
    {keyword::kHIRTAs, [](Reading& r) { r.options.IncHIRTAs = true; }},
    {keyword::kRadioMasts, [](Reading& r) { r.options.IncRTMs = true; }},
    {keyword::kGasVents, [](Reading& r) { r.options.IncGVSs = true; }},
    {keyword::kNoMATZs, [](Reading& r) { r.options.IncMATZs = false; }},
    {keyword::kATZasD, [](Reading& r) { r.options.ATZasD = true; }},
    {keyword::kTrim, selectFormat<kGlideNavigatorFormat>},
    {keyword::kTnpX, selectFormat<kGlideNavigatorFormat>},
    {kGlideNavigatorFormat.Keyword, selectFormat<kGlideNavigatorFormat>},
    {kSeeYouFormat.Keyword, selectFormat<kSeeYouFormat>},
    {kOpenAirColourFormat.Keyword, selectFormat<kOpenAirColourFormat>},
    {kOpenAirClassAndTypeFormat.Keyword, selectFormat<kOpenAirClassAndTypeFormat>},
    {kOpenAirFormat.Keyword, selectFormat<kOpenAirFormat>},
    {keyword::kILSasG, [](Reading& r) { r.options.ILSMode = 1; }},
    {keyword::kILSomit, [](Reading& r) { r.options.ILSMode = 2; }},
    {keyword::kNoGC, [](Reading& r) { r.options.ExcludeGC = true; }},
    {keyword::kMicro, [](Reading& r) { takeChoice(r, keyword::kMicro, 7, r.options.Microlight); }},
    {keyword::kNonATZ,
     [](Reading& r) { takeChoice(r, keyword::kNonATZ, 8, r.options.Unlicenced); }},
    {keyword::kHome, [](Reading& r) { r.options.HomeClub = std::string(textFrom(r.line, 6)); }},
    {keyword::kNorth,
     [](Reading& r) { takeLatitude(r, keyword::kNorth, 59, r.options.OmitNorthIndex); }},
    {keyword::kSouth,
     [](Reading& r) { takeLatitude(r, keyword::kSouth, 58, r.options.OmitSouthIndex); }},
    {keyword::kExcludeAbove, [](Reading& r) { r.options.ExcludeAbove = true; }},
}};

// What a line was taken for; the rule is the keyword's when it was one.
struct Taken {
    // Null together with section false means the line went to savedLines.
    const PrefixRule* rule = nullptr;
    bool section = false;
};

Taken applyLine(Reading& reading, SavedLines& savedLines) {
    for (const PrefixRule& rule : kPrefixRules) {
        if (beginsWith(reading.line, rule.prefix)) {
            // The line counts as a keyword's even when its number would not read, so it never ends
            // up among the saved names as well.
            rule.apply(reading);
            return {&rule, false};
        }
    }
    // Any line opening with '[' is dropped, whether or not the writer knows it. The section a line
    // stands under is not remembered, so a keyword works anywhere in the file.
    if (reading.line.starts_with(keyword::kSectionMark)) return {nullptr, true};
    savedLines.emplace_back(reading.line);
    return {};
}

void tell(SettingsReport& report, std::size_t line, const Reading& reading, const Taken& taken) {
    if (taken.rule)
        report.keyword(line, taken.rule->prefix);
    else if (taken.section)
        report.section(line, reading.line);
    else
        report.savedLine(line, reading.line);
    if (reading.changed) report.valueChanged(line, *reading.changed);
}

// True when the latitudes had to be put back to no limits, the south lying north.
bool makeLatitudesConsistent(SelectionOptions& options) {
    // Each index is brought into 0 to 8 before the two are compared; otherwise a stray -1 or 19
    // would decide the comparison.
    if (options.OmitNorthIndex < 0 || options.OmitNorthIndex > 8) options.OmitNorthIndex = 0;
    if (options.OmitSouthIndex < 0 || options.OmitSouthIndex > 8) options.OmitSouthIndex = 0;
    // Index n means 59 - n in the north but 58 - n in the south, so equal indexes still leave one
    // degree: 4 and 4 are 55 and 54. North 55 with south 56 gives 4 and 2, and both limits are
    // dropped.
    if (options.OmitSouthIndex < options.OmitNorthIndex) {
        options.OmitSouthIndex = 8;
        options.OmitNorthIndex = 0;
        return true;
    }
    // An index merely put back to 0 is not reported here, since takeLatitude() has already noted
    // it on its own line.
    return false;
}

void writeFlag(TextWriter& out, bool when, std::string_view word) {
    if (when) out.writeLine(word);
}

void writeGeneral(TextWriter& out, const SelectionOptions& options) {
    out.writeLine(keyword::kGeneralSection);
    writeFlag(out, options.IncHIRTAs, keyword::kHIRTAs);
    writeFlag(out, options.IncRTMs, keyword::kRadioMasts);
    writeFlag(out, options.IncGVSs, keyword::kGasVents);
    // Written in the negative because MATZs are included by default: the reader can switch them
    // off by this word but has none to switch them on.
    writeFlag(out, !options.IncMATZs, keyword::kNoMATZs);
    out.emit({keyword::kMicro, std::to_string(options.Microlight)});
    out.emit({keyword::kNonATZ, std::to_string(options.Unlicenced)});
}

void writeSelections(TextWriter& out, const SelectionModel& model) {
    // A view of one character, so that a box BRAVO is written as "BRAVOM", and as "BRAVOB" too
    // when its boundaries are wanted.
    const std::string_view selected(&keyword::kWaveBoxSelected, 1);
    const std::string_view boundaries(&keyword::kWaveBoxBoundaries, 1);
    out.writeLine(keyword::kWaveBoxSection);
    for (const WaveBoxEntry& box : model.waveBoxes) {
        // The boundaries choice of a box that is not selected is not saved.
        if (!box.Enabled) continue;
        out.emit({box.Name, selected});
        if (box.Boundaries) out.emit({box.Name, boundaries});
    }
    out.writeLine(keyword::kLoASection);
    for (const LoAEntry& loa : model.loas) {
        if (loa.Enabled) out.writeLine(loa.Name);
    }
    out.writeLine(keyword::kRAASection);
    for (const RAAEntry& area : model.raas) {
        // The test is the reverse of the two lists above: this section names the areas switched
        // off, so an area absent from the file stays included.
        if (!area.Enabled) out.writeLine(area.Name);
    }
}

void writeSpatialAndRest(TextWriter& out, const SelectionOptions& options) {
    out.writeLine(keyword::kSpatialSection);
    writeFlag(out, options.ExcludeAbove, keyword::kExcludeAbove);
    // No limit is index 0 in the north and 8 in the south; neither is written, and the reader's
    // defaults bring them back.
    if (options.OmitNorthIndex != 0)
        out.emit({keyword::kNorth, std::to_string(northernLimit(options))});
    if (options.OmitSouthIndex != 8)
        out.emit({keyword::kSouth, std::to_string(southernLimit(options))});
    out.writeLine(keyword::kGlidingSection);
    writeFlag(out, options.ExcludeGC, keyword::kNoGC);
    // The list position decides, not the text: a name in HomeClub without a chosen position is not
    // written.
    if (options.HomeClubIndex > 0) out.emit({keyword::kHome, options.HomeClub});
    out.writeLine(keyword::kOutputSection);
    writeFlag(out, options.ATZasD, keyword::kATZasD);
    writeFlag(out, options.ILSMode == 1, keyword::kILSasG);
    writeFlag(out, options.ILSMode == 2, keyword::kILSomit);
    // The default format has no keyword and writes no line.
    std::string_view format = outputFormatEntry(options.OutputFormat).Keyword;
    writeFlag(out, !format.empty(), format);
}

}  // namespace

// Walks the same table in the same order as applyLine(), so the two cannot disagree. The view
// returned is the table's own prefix, not a part of line.
std::optional<std::string_view> settingsKeywordOf(std::string_view line) {
    for (const PrefixRule& rule : kPrefixRules)
        if (beginsWith(line, rule.prefix)) return rule.prefix;
    return std::nullopt;
}

bool isSettingsSection(std::string_view line) {
    for (std::string_view section :
         {keyword::kGeneralSection, keyword::kWaveBoxSection, keyword::kLoASection,
          keyword::kRAASection, keyword::kSpatialSection, keyword::kGlidingSection,
          keyword::kOutputSection})
        if (line == section) return true;
    return false;
}

std::vector<KestroveError> LoadSettings(LineSource& file, SelectionOptions& options,
                                        SavedLines& savedLines, SettingsReport* report) {
    // The saved names start afresh, but options do not: defaults must be set by the caller, as
    // LoadSettingsOnly() does.
    savedLines.clear();
    std::vector<KestroveError> unreadable;
    std::size_t lastLatitudeLine = 0;
    std::string_view line;
    while (file.next(line)) {
        // Made anew for each line, so a message from one line cannot be charged to the next.
        Reading reading{line, options};
        const Taken taken = applyLine(reading, savedLines);
        if (reading.unreadable)
            unreadable.emplace_back(file.path(), file.lineNumber(), *reading.unreadable);
        if (taken.rule &&
            (taken.rule->prefix == keyword::kNorth || taken.rule->prefix == keyword::kSouth))
            lastLatitudeLine = file.lineNumber();
        if (report) tell(*report, file.lineNumber(), reading, taken);
    }
    // The correction stands first in the condition so that it runs without a report too.
    if (makeLatitudesConsistent(options) && report)
        report->valueChanged(lastLatitudeLine,
                             "the southern limit lies north of the northern limit: both are "
                             "read as no limit");
    return unreadable;
}

std::vector<KestroveError> LoadSettings(const std::filesystem::path& file,
                                        SelectionOptions& options, SavedLines& savedLines) {
    TextReader reader(file);
    return LoadSettings(reader, options, savedLines);
}

void SaveSettings(const std::filesystem::path& file, const SelectionModel& model, FileLayer& disk) {
    TextWriter out(file, disk);
    writeGeneral(out, model.options);
    writeSelections(out, model);
    writeSpatialAndRest(out, model.options);
    // Last of all: an exception from any of the writes above leaves before the commit is reached.
    out.commit();
}

}  // namespace kestrove
