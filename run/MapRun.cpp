#include "run/MapRun.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/FileNames.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "map/OpenAirReader.h"
#include "map/SvgPainter.h"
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
// the map draws every format by the same classes. Each type and letter is looked up once, as
// long as a master file has no more of them than a real one.
class OpenAirCodes {
  public:
    explicit OpenAirCodes(Dialogs& silent) : silent_(silent) {}
    std::string of(const Airspace& airspace) {
        const char letter = airspace.className.empty() ? char(0) : airspace.className.front();
        if (codes_.size() > kKept) codes_.clear();
        auto [at, added] = codes_.try_emplace({airspace.type, letter});
        if (added) at->second = classCode(table_, airspace.type, letter, silent_);
        return at->second;
    }

  private:
    static constexpr std::size_t kKept = 1000;
    const ClassTable table_ = defaultClassTable();
    Dialogs& silent_;
    std::map<std::pair<std::string, char>, std::string> codes_;
};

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

// What the map is handed as a run goes: each airspace with its style, each record left out.
struct MapReceiver {
    std::function<void(Airspace, AirspaceStyle)> airspace;
    std::function<void(std::optional<LeftOutMark>)> leftOut;
};

// The choices as a run takes them, and where its files are.
struct MapChoices {
    const SelectionModel& model;
    const std::filesystem::path& workingDir;
};

// Stops the run when the picture is no longer wanted, at the next line.
class StopCheck : public tnp::RecordSink {
  public:
    explicit StopCheck(std::stop_token stop) : stop_(std::move(stop)) {}
    void line(const tnp::NumberedLine&) override { check(); }
    void record(const tnp::Record&) override { check(); }

  private:
    void check() const {
        if (stop_.stop_requested()) throw MapStopped{};
    }
    std::stop_token stop_;
};

// The group of each record, for the OpenAir the map reads no longer tells a wave box from a
// club's site: noted where it changes, and forgotten once the airspaces read are past it.
class GroupsByLine : public tnp::RecordSink {
  public:
    explicit GroupsByLine(const MapReceiver& receiver) : receiver_(receiver) {}
    void line(const tnp::NumberedLine&) override {}
    void record(const tnp::Record& record) override {
        if (record.leftOut()) return receiver_.leftOut(leftOutMark(record));
        if (changes_.empty() || changes_.back().second != record.group)
            changes_.emplace_back(record.line, record.group);
    }
    // The airspaces are read in the order of the file: a line asked for is never before one
    // asked for earlier.
    TagGroup groupAt(std::size_t line) {
        while (changes_.size() > 1 && changes_[1].first <= line) changes_.pop_front();
        return changes_.empty() || changes_.front().first > line ? TagGroup::None
                                                                 : changes_.front().second;
    }

  private:
    const MapReceiver& receiver_;
    std::deque<std::pair<std::size_t, TagGroup>> changes_;
};

ColourOverrides readOpenAir(const MapChoices& choices, const OutputFormatEntry& format,
                            LineSource& master, Dialogs& silent, const MapReceiver& receiver,
                            StopCheck& stop) {
    OpenAirState state;
    if (format.usesConverter()) {
        state.ColourMode = format.ColourBlock;
        if (state.ColourMode) state.ColourLines = colourLines(choices.workingDir);
        state.ClassMap = mappingOrDefault(choices.workingDir, silent);
        resetConverter(state);
    }
    std::size_t convertingLine = 0;
    OpenAirReader reader([&convertingLine] { return convertingLine; },
                         format.usesConverter() ? OpenAirText::Ansi : OpenAirText::Utf8);
    GroupsByLine groups(receiver);
    reader.handOn([&](Airspace airspace) {
        const AirspaceStyle style =
            styleOf(airspace, groups.groupAt(airspace.line), choices.model.options);
        receiver.airspace(std::move(airspace), style);
    });
    tnp::RecordTee watcher(stop, groups);
    runPipeline(choices.model, master, reader, silent,
                {.openAir = &state, .watcher = &watcher, .convertingLine = &convertingLine});
    reader.finish();
    // A record the converter wrote that its reader cannot read: counted, with nothing to mark.
    for (std::size_t i = 0; i < reader.result().leftOut; ++i) receiver.leftOut(std::nullopt);
    return coloursThePilotSet(reader.colours());
}

void readTnp(const MapChoices& choices, LineSource& master, Dialogs& silent,
             const MapReceiver& receiver, StopCheck& stop) {
    OpenAirCodes codes(silent);
    TnpReader reader(
        {.classify = [&codes](const Airspace& a) { return codes.of(a); },
         .drawn =
             [&](const tnp::Record& record, Airspace airspace) {
                 const AirspaceStyle style = styleOf(airspace, record.group, choices.model.options);
                 receiver.airspace(std::move(airspace), style);
             },
         .keep = false,
         .leftOut = [&](const tnp::Record& record) { receiver.leftOut(leftOutMark(record)); }});
    NullLineSink output;
    tnp::RecordTee watcher(stop, reader);
    runPipeline(choices.model, master, output, silent, {.watcher = &watcher});
    for (std::size_t i = 0; i < reader.result().leftOut; ++i) receiver.leftOut(std::nullopt);
}

// One run of the pipeline as the map sees it; the colours of the file's colour block that the
// pilot set.
ColourOverrides readMap(const MapChoices& choices, const MapReceiver& receiver,
                        std::stop_token stop = {}) {
    const OutputFormatEntry& format = outputFormatEntry(choices.model.options.OutputFormat);
    // The map asks nobody anything: messages are dropped, a question is answered No.
    SilentDialogs silent;
    StopCheck check(std::move(stop));
    TextReader master(choices.workingDir / kMasterFileName);
    std::string header;
    master.readLine(header);
    if (format.isOpenAir()) return readOpenAir(choices, format, master, silent, receiver, check);
    readTnp(choices, master, silent, receiver, check);
    return {};
}

// The list states and the home club, taken as a run takes them.
SelectionModel mapChoices(SelectionModel model) {
    takeListStates(model);
    takeHomeClub(model);
    return model;
}

SceneOptions sceneOptions(const SelectionModel& model, bool keepAirspaces) {
    return {.northLimit = northernLimit(model.options),
            .southLimit = southernLimit(model.options),
            .keepAirspaces = keepAirspaces};
}

MapReceiver receiverOf(SceneBuilder& builder) {
    return {[&builder](Airspace airspace, AirspaceStyle style) {
                builder.add(std::move(airspace), style);
            },
            [&builder](std::optional<LeftOutMark> mark) { builder.leftOut(std::move(mark)); }};
}

}  // namespace

Scene BuildMapScene(const SelectionModel& chosen, const std::filesystem::path& workingDir,
                    std::stop_token stop) {
    const SelectionModel model = mapChoices(chosen);
    SceneBuilder builder(sceneOptions(model, true));
    const ColourOverrides colours =
        readMap({model, workingDir}, receiverOf(builder), std::move(stop));
    return builder.finish(colours);
}

SvgMap::SvgMap(SelectionModel model, const std::filesystem::path& workingDir)
    : model_(mapChoices(std::move(model))), workingDir_(workingDir) {
    SceneBuilder counting(sceneOptions(model_, false));
    colours_ = readMap({model_, workingDir_}, receiverOf(counting));
    scene_ = counting.finish(colours_);
}

void SvgMap::paint(LineSink& out) const {
    const MapChoices choices{model_, workingDir_};
    SvgPainter painter(scene_, out);
    // What is painted is counted again, to be sure it is what the first pass counted.
    SceneBuilder painted(sceneOptions(model_, false));
    readMap(choices, {[&](Airspace airspace, AirspaceStyle style) {
                          MapAirspace shape = mapAirspace(std::move(airspace), style, colours_);
                          painter.airspace(shape);
                          painted.add(std::move(shape));
                      },
                      [&](std::optional<LeftOutMark>) { painted.leftOut(); }});
    // The marks stand over every airspace: they are painted after them, from a pass of their own.
    std::size_t marks = 0;
    if (scene_.markCount > 0) {
        readMap(choices, {[](Airspace, AirspaceStyle) {},
                          [&](std::optional<LeftOutMark> mark) {
                              if (!mark) return;
                              ++marks;
                              painter.leftOut(*mark);
                          }});
    }
    if (painted.finish(colours_).countLine != scene_.countLine || marks != scene_.markCount)
        throw KestroveError(workingDir_ / kMasterFileName,
                            "changed while the map was drawn from it: the map was not written");
    painter.finish();
}

}  // namespace kestrove
