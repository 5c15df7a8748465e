#include "run/MapRun.h"

#include <string>
#include <system_error>

#include "base/FileNames.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "engine/FilterPass.h"
#include "map/MasterGroups.h"
#include "map/OpenAirReader.h"
#include "map/TnpReader.h"
#include "model/FilterTags.h"
#include "model/TnpKeywords.h"
#include "openair/MappingFile.h"
#include "openair/OpenAirState.h"
#include "openair/OpenAirTables.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"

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
    OpenAirState state;
    state.ClassMap = defaultClassTable();
    if (!airspace.type.empty())
        LookupType(state, std::string(tnp::kTypePrefix) + airspace.type, silent);
    LookupClass(state, std::string(tnp::kClassPrefix) + airspace.className);
    const std::size_t column = state.ClassColumn < kClassCount ? state.ClassColumn : kClassXColumn;
    return state.ClassMap[state.TypeRow][column];
}

AirspaceStyle styleOf(const Airspace& airspace, MasterGroup group,
                      const SelectionOptions& options) {
    switch (group) {
        case MasterGroup::WaveBox:
            return AirspaceStyle::WaveBox;
        case MasterGroup::LoASector:
            return AirspaceStyle::LoASector;
        case MasterGroup::GlidingSites:
            return !options.HomeClub.empty() &&
                           equalsIgnoreCase(textFrom(airspace.name, 1), options.HomeClub)
                       ? AirspaceStyle::HomeClub
                       : AirspaceStyle::Plain;
        default:
            return AirspaceStyle::Plain;
    }
}

}  // namespace

Scene BuildMapScene(const SelectionModel& chosen, const std::filesystem::path& workingDir) {
    SelectionModel model = chosen;
    takeListStates(model);
    takeHomeClub(model);
    const OutputFormatEntry& format = outputFormatEntry(model.options.OutputFormat);
    // The map asks nobody anything: messages are dropped, a question is answered No.
    SilentDialogs silent;

    const std::filesystem::path masterFile = workingDir / kMasterFileName;
    MasterGroups groups;
    {
        TextReader first(masterFile);
        groups = MasterGroups::read(first);
    }
    TextReader master(masterFile);
    std::string header;
    master.readLine(header);
    SceneInput input;
    if (format.isOpenAir()) {
        OpenAirState state;
        state.ColourMode = format.ColourBlock;
        if (state.ColourMode) state.ColourLines = colourLines(workingDir);
        state.ClassMap = mappingOrDefault(workingDir, silent);
        resetConverter(state);
        OpenAirReader reader(&master);
        OpenAirLineSink converter(state, reader, silent);
        RunFilterPass(model, master, converter);
        reader.finish();
        input.colours = coloursThePilotSet(reader.colours());
        input.read = reader.take();
    } else {
        TnpReader reader({.origin = &master, .classify = [&silent](const Airspace& a) {
                              return openAirCode(a, silent);
                          }});
        RunFilterPass(model, master, reader);
        reader.finish();
        input.read = reader.take();
    }
    for (const Airspace& airspace : input.read.airspaces)
        input.styles.push_back(styleOf(airspace, groups.groupAt(airspace.line), model.options));
    input.northLimit = northernLimit(model.options);
    input.southLimit = southernLimit(model.options);
    return buildScene(std::move(input));
}

}  // namespace kestrove
