#include "run/MapRun.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/FileNames.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "map/OpenAirReader.h"
#include "map/TnpReader.h"
#include "openair/MappingFile.h"
#include "openair/OpenAirState.h"
#include "openair/OpenAirTables.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"
#include "run/Pipeline.h"

namespace kestrove {
namespace {

bool isFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

ClassTable mappingOrDefault(const std::filesystem::path& workingDir, Dialogs& silent) {
    const std::filesystem::path path = workingDir / kMappingFileName;
    ClassTable table = defaultClassTable();
    if (!isFile(path)) return table;
    try {
        if (readMappingFile(path, table, silent)) return table;
    } catch (const KestroveError&) {
        // An unreadable mapping is no mapping: the run would show it, the map uses the default.
    }
    return defaultClassTable();
}

std::vector<std::string> colourLines(const std::filesystem::path& workingDir) {
    std::vector<std::string> lines;
    const std::filesystem::path path = workingDir / kColoursFileName;
    if (!isFile(path)) return lines;
    TextReader reader(path);
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    return lines;
}

// The colour block's colours the pilot set: one the default colour file gives says nothing
// the map's palette does not say better, as the default gives most classes the same red.
ColourOverrides coloursThePilotSet(ColourOverrides colours) {
    OpenAirReader defaults;
    for (std::string_view line : DefaultColourLines) defaults.emit(line);
    defaults.finish();
    std::erase_if(colours, [&defaults](const auto& entry) {
        const auto given = defaults.colours().find(entry.first);
        return given != defaults.colours().end() && given->second == entry.second;
    });
    return colours;
}

// The class code the OpenAir output would give a TNP record, by the default mapping, so that
// the map draws every format by the same classes.
std::string openAirCode(const Airspace& airspace, Dialogs& silent) {
    static const ClassTable table = defaultClassTable();
    return classCode(table, airspace.type,
                     airspace.className.empty() ? char(0) : airspace.className.front(), silent);
}

AirspaceStyle styleOf(const Airspace& airspace, TagGroup group, const SelectionOptions& options) {
    switch (group) {
        case TagGroup::WaveBox:
        case TagGroup::WaveBoundary:
            return AirspaceStyle::WaveBox;
        case TagGroup::LoAIncluded:
            return AirspaceStyle::LoASector;
        case TagGroup::GlidingSites:
            return !options.HomeClub.empty() &&
                           equalsIgnoreCase(textFrom(airspace.name, 1), options.HomeClub)
                       ? AirspaceStyle::HomeClub
                       : AirspaceStyle::Plain;
        default:
            return AirspaceStyle::Plain;
    }
}

// The group of each record, noted where it changes: the OpenAir the map reads no longer
// tells a wave box from a club's site.
class GroupsByLine : public tnp::RecordSink {
  public:
    void line(const tnp::NumberedLine&) override {}
    void record(const tnp::Record& record) override {
        if (record.leftOut()) {
            for (const tnp::RecordFault& fault : record.faults)
                faults.push_back(mapFault(fault, record));
            ++leftOut;
            return;
        }
        if (changes_.empty() || changes_.back().second != record.group)
            changes_.emplace_back(record.line, record.group);
    }
    TagGroup groupAt(std::size_t line) const {
        auto after = std::upper_bound(
            changes_.begin(), changes_.end(), line,
            [](std::size_t number, const auto& change) { return number < change.first; });
        return after == changes_.begin() ? TagGroup::None : std::prev(after)->second;
    }

    std::vector<RecordFault> faults;
    std::size_t leftOut = 0;

  private:
    std::vector<std::pair<std::size_t, TagGroup>> changes_;
};

SceneInput readOpenAir(const SelectionModel& model, const OutputFormatEntry& format,
                       LineSource& master, const std::filesystem::path& workingDir,
                       Dialogs& silent) {
    OpenAirState state;
    if (format.usesConverter()) {
        state.ColourMode = format.ColourBlock;
        if (state.ColourMode) state.ColourLines = colourLines(workingDir);
        state.ClassMap = mappingOrDefault(workingDir, silent);
        resetConverter(state);
    }
    std::size_t convertingLine = 0;
    OpenAirReader reader([&convertingLine] { return convertingLine; },
                         format.usesConverter() ? OpenAirText::Ansi : OpenAirText::Utf8);
    GroupsByLine groups;
    runPipeline(model, master, reader, silent,
                {.openAir = &state, .watcher = &groups, .convertingLine = &convertingLine});
    reader.finish();
    SceneInput input;
    input.colours = coloursThePilotSet(reader.colours());
    input.read = reader.take();
    input.read.leftOut += groups.leftOut;
    input.read.faults.insert(input.read.faults.end(), groups.faults.begin(), groups.faults.end());
    for (const Airspace& airspace : input.read.airspaces)
        input.styles.push_back(styleOf(airspace, groups.groupAt(airspace.line), model.options));
    return input;
}

SceneInput readTnp(const SelectionModel& model, LineSource& master, Dialogs& silent) {
    SceneInput input;
    TnpReader reader({.classify = [&silent](const Airspace& a) { return openAirCode(a, silent); },
                      .drawn =
                          [&](const tnp::Record& record, const Airspace& airspace) {
                              input.styles.push_back(
                                  styleOf(airspace, record.group, model.options));
                          }});
    NullLineSink output;
    runPipeline(model, master, output, silent, {.watcher = &reader});
    input.read = reader.take();
    return input;
}

}  // namespace

Scene BuildMapScene(const SelectionModel& chosen, const std::filesystem::path& workingDir) {
    SelectionModel model = chosen;
    takeListStates(model);
    takeHomeClub(model);
    const OutputFormatEntry& format = outputFormatEntry(model.options.OutputFormat);
    // The map asks nobody anything: messages are dropped, a question is answered No.
    SilentDialogs silent;
    TextReader master(workingDir / kMasterFileName);
    std::string header;
    master.readLine(header);
    SceneInput input = format.isOpenAir() ? readOpenAir(model, format, master, workingDir, silent)
                                          : readTnp(model, master, silent);
    input.northLimit = northernLimit(model.options);
    input.southLimit = southernLimit(model.options);
    return buildScene(std::move(input));
}

}  // namespace kestrove
