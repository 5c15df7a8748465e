#include "settings/SettingsFile.h"

#include <array>
#include <string>

#include "engine/KestroveError.h"
#include "engine/OutputFormats.h"
#include "engine/TextFile.h"
#include "engine/TextUtil.h"
#include "settings/SettingsKeywords.h"

namespace kestrove {
namespace {

struct Reading {
    const std::filesystem::path& file;
    std::size_t lineNumber;
    const std::string& line;
    SelectionOptions& options;

    int integerAt(std::size_t first, std::size_t last) const {
        std::string_view text = columns(line, first, last);
        int value = 0;
        if (!parseInteger(text, value))
            throw KestroveError(file, lineNumber, notAnIntegerMessage(text));
        return value;
    }
};

struct PrefixRule {
    std::string_view prefix;
    void (*apply)(Reading&);
};

int atMostTwo(int value) { return value > 2 ? 2 : value; }

// The first prefix that matches decides; "OAIRC" stands before "OAIR", which would match it.
const std::array<PrefixRule, 20> kPrefixRules{{
    {keyword::HIRTAs, [](Reading& r) { r.options.IncHIRTAs = true; }},
    {keyword::RadioMasts, [](Reading& r) { r.options.IncRTMs = true; }},
    {keyword::GasVents, [](Reading& r) { r.options.IncGVSs = true; }},
    {keyword::NoMATZs, [](Reading& r) { r.options.IncMATZs = false; }},
    {keyword::ATZasD, [](Reading& r) { r.options.ATZasD = true; }},
    {keyword::Trim, [](Reading& r) { r.options.OutputFormat = 1; }},
    {keyword::TnpX, [](Reading& r) { r.options.OutputFormat = 1; }},
    {kOutputFormats[1].Keyword, [](Reading& r) { r.options.OutputFormat = 1; }},
    {kOutputFormats[2].Keyword, [](Reading& r) { r.options.OutputFormat = 2; }},
    {kOutputFormats[4].Keyword, [](Reading& r) { r.options.OutputFormat = 4; }},
    {kOutputFormats[3].Keyword, [](Reading& r) { r.options.OutputFormat = 3; }},
    {keyword::ILSasG, [](Reading& r) { r.options.ILSMode = 1; }},
    {keyword::ILSomit, [](Reading& r) { r.options.ILSMode = 2; }},
    {keyword::NoGC, [](Reading& r) { r.options.ExcludeGC = true; }},
    {keyword::Micro, [](Reading& r) { r.options.Microlight = atMostTwo(r.integerAt(7, 7)); }},
    {keyword::NonATZ, [](Reading& r) { r.options.Unlicenced = atMostTwo(r.integerAt(8, 8)); }},
    {keyword::Home, [](Reading& r) { r.options.HomeClub = std::string(textFrom(r.line, 6)); }},
    {keyword::North, [](Reading& r) { r.options.OmitNorthIndex = 59 - r.integerAt(7, 8); }},
    {keyword::South, [](Reading& r) { r.options.OmitSouthIndex = 58 - r.integerAt(7, 8); }},
    {keyword::ExcludeAbove, [](Reading& r) { r.options.ExcludeAbove = true; }},
}};

void applyLine(Reading& reading, SavedLines& savedLines) {
    for (const PrefixRule& rule : kPrefixRules) {
        if (beginsWith(reading.line, rule.prefix)) {
            rule.apply(reading);
            return;
        }
    }
    if (!reading.line.starts_with('[')) savedLines.push_back(reading.line);
}

void makeLatitudesConsistent(SelectionOptions& options) {
    if (options.OmitNorthIndex < 0 || options.OmitNorthIndex > 8) options.OmitNorthIndex = 0;
    if (options.OmitSouthIndex < 0 || options.OmitSouthIndex > 8) options.OmitSouthIndex = 0;
    if (options.OmitSouthIndex < options.OmitNorthIndex) {
        options.OmitSouthIndex = 8;
        options.OmitNorthIndex = 0;
    }
}

void writeFlag(TextWriter& out, bool when, const char* word) {
    if (when) out.writeLine(word);
}

void writeGeneral(TextWriter& out, const SelectionOptions& options) {
    out.writeLine(keyword::GeneralSection);
    writeFlag(out, options.IncHIRTAs, keyword::HIRTAs);
    writeFlag(out, options.IncRTMs, keyword::RadioMasts);
    writeFlag(out, options.IncGVSs, keyword::GasVents);
    writeFlag(out, !options.IncMATZs, keyword::NoMATZs);
    out.writeLine(keyword::Micro + std::to_string(options.Microlight));
    out.writeLine(keyword::NonATZ + std::to_string(options.Unlicenced));
}

void writeSelections(TextWriter& out, const SelectionModel& model) {
    out.writeLine(keyword::WaveBoxSection);
    for (const WaveBoxEntry& box : model.waveBoxes) {
        if (!box.Enabled) continue;
        out.writeLine(box.Name + keyword::WaveBoxSelected);
        if (box.Boundaries) out.writeLine(box.Name + keyword::WaveBoxBoundaries);
    }
    out.writeLine(keyword::LoASection);
    for (const LoAEntry& loa : model.loas) {
        if (loa.Enabled) out.writeLine(loa.Name);
    }
    out.writeLine(keyword::RAASection);
    for (const RAAEntry& area : model.raas) {
        if (!area.Enabled) out.writeLine(area.Name);
    }
}

void writeSpatialAndRest(TextWriter& out, const SelectionOptions& options) {
    out.writeLine(keyword::SpatialSection);
    writeFlag(out, options.ExcludeAbove, keyword::ExcludeAbove);
    if (options.OmitNorthIndex != 0)
        out.writeLine(keyword::North + std::to_string(northernLimit(options)));
    if (options.OmitSouthIndex != 8)
        out.writeLine(keyword::South + std::to_string(southernLimit(options)));
    out.writeLine(keyword::GlidingSection);
    writeFlag(out, options.ExcludeGC, keyword::NoGC);
    if (options.HomeClubIndex > 0) out.writeLine(keyword::Home + options.HomeClub);
    out.writeLine(keyword::OutputSection);
    writeFlag(out, options.ATZasD, keyword::ATZasD);
    writeFlag(out, options.ILSMode == 1, keyword::ILSasG);
    writeFlag(out, options.ILSMode == 2, keyword::ILSomit);
    if (options.OutputFormat > 0 && options.OutputFormat < static_cast<int>(kOutputFormats.size()))
        out.writeLine(kOutputFormats[options.OutputFormat].Keyword);
}

}  // namespace

std::vector<KestroveError> LoadSettings(const std::filesystem::path& file,
                                        SelectionOptions& options, SavedLines& savedLines) {
    savedLines.clear();
    std::vector<KestroveError> unreadable;
    TextReader reader(file);
    std::string line;
    while (reader.readLine(line)) {
        Reading reading{file, reader.lineNumber(), line, options};
        try {
            applyLine(reading, savedLines);
        } catch (const KestroveError& error) {
            unreadable.push_back(error);
        }
    }
    makeLatitudesConsistent(options);
    return unreadable;
}

void SaveSettings(const std::filesystem::path& file, const SelectionModel& model) {
    TextWriter out(file);
    writeGeneral(out, model.options);
    writeSelections(out, model);
    writeSpatialAndRest(out, model.options);
    out.commit();
}

}  // namespace kestrove
