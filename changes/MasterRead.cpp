#include "changes/MasterRead.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/TextFile.h"
#include "engine/ScanSource.h"
#include "map/TnpReader.h"
#include "model/SelectionModel.h"
#include "tnp/PassView.h"
#include "tnp/RecordReader.h"

namespace kestrove::changes {
namespace {

// Curves are compared as chords no further than this from them: finer than the master's own
// second of arc, so that a distance told is the lines' and not the drawing's.
constexpr double kChordErrorMetres = 5.0;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What is in force at each line of the master: the value the last line before it set, such as
// the heading, or the limits of the block; none before the first.
template <typename Value>
class ByLine {
  public:
    void set(std::size_t line, Value value) { changes_.emplace_back(line, std::move(value)); }
    Value at(std::size_t line) const {
        auto after = std::upper_bound(
            changes_.begin(), changes_.end(), line,
            [](std::size_t number, const auto& change) { return number < change.first; });
        return after == changes_.begin() ? Value{} : std::prev(after)->second;
    }

  private:
    std::vector<std::pair<std::size_t, Value>> changes_;
};
using LimitsByLine = ByLine<std::optional<LimitValues>>;
using HeadingsByLine = ByLine<std::size_t>;  // 0 before the first heading

// Each heading's text once, by its place in MasterRead::headings.
class Headings {
  public:
    explicit Headings(std::vector<std::string>& texts) : texts_(texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) index_.emplace(texts[i], i);
    }
    std::size_t of(std::string_view text) {
        // Records come block by block: most have the heading of the one before.
        if (texts_[last_] == text) return last_;
        auto [at, added] = index_.try_emplace(std::string(text), texts_.size());
        if (added) texts_.emplace_back(text);
        return last_ = at->second;
    }

  private:
    std::vector<std::string>& texts_;
    std::unordered_map<std::string, std::size_t> index_;
    std::size_t last_ = 0;
};

// Notes what the comparison needs of each record as the record reader hands it on. The map's
// reader, first on the tee, builds the outlines; a record it draws is told here by its
// callback before the record itself arrives, and one it cannot draw has its fault there.
class Collector : public tnp::RecordSink {
  public:
    Collector(MasterRead& master, Headings& headings, const LimitsByLine& limits)
        : master_(master), headings_(headings), limits_(limits) {}
    void drawnBy(const TnpReader& outlines) { outlines_ = &outlines; }

    void line(const tnp::NumberedLine&) override {}
    void record(const tnp::Record& record) override {
        if (std::exchange(drawn_, false)) return;
        MasterAirspace airspace = describe(record);
        if (record.leftOut()) {
            airspace.fault = tnp::faultInRecord(record.faults.front(), record.name);
            airspace.faultLine = record.faults.front().line;
        } else {
            const RecordFault& fault = outlines_->result().faults.back();
            airspace.fault = tnp::faultInRecord(
                {tnp::RecordFaultKind::NoBoundary, fault.line, fault.text}, record.name);
            airspace.faultLine = fault.line;
        }
        master_.airspaces.push_back(std::move(airspace));
    }
    void drawn(const tnp::Record& record) {
        drawnAt.push_back(master_.airspaces.size());
        master_.airspaces.push_back(describe(record));
        drawn_ = true;
    }

    std::vector<std::size_t> drawnAt;  // where each airspace the map's reader built belongs

  private:
    MasterAirspace describe(const tnp::Record& record) {
        MasterAirspace airspace;
        airspace.name = std::string(record.name);
        airspace.line = record.line;
        airspace.group = record.group;
        airspace.heading = headings_.of(record.heading);
        airspace.type = std::string(trimmed(record.type->value));
        airspace.classLetter = record.airspaceClass->classLetter;
        airspace.base = std::string(trimmed(record.base->value));
        airspace.tops = std::string(trimmed(record.tops->value));
        airspace.baseHeight = record.base->height;
        airspace.topsHeight = record.tops->height;
        airspace.limits = limits_.at(record.line);
        return airspace;
    }

    MasterRead& master_;
    Headings& headings_;
    const LimitsByLine& limits_;
    const TnpReader* outlines_ = nullptr;
    bool drawn_ = false;
};

// The groups as the scan lists them, each with the heading and limits in force at its tag.
void takeEntries(const SelectionModel& model, const HeadingsByLine& headings,
                 const LimitsByLine& limits, MasterRead& master) {
    auto add = [&](EntryKind kind, const std::string& name, int line) {
        const auto at = static_cast<std::size_t>(line);
        master.entries.push_back({kind, name, at, headings.at(at), limits.at(at)});
    };
    for (const WaveBoxEntry& entry : model.waveBoxes)
        add(EntryKind::WaveBox, entry.Name, entry.StartPos);
    for (const LoAEntry& entry : model.loas) add(EntryKind::LoA, entry.Name, entry.ExcludePos);
    for (const RAAEntry& entry : model.raas) add(EntryKind::RAA, entry.Name, entry.Position);
    std::stable_sort(master.entries.begin(), master.entries.end(),
                     [](const MasterEntry& a, const MasterEntry& b) { return a.line < b.line; });
}

std::optional<EntryKind> entryKindOf(TagGroup group) {
    switch (group) {
        case TagGroup::WaveBox:
        case TagGroup::WaveBoundary:
            return EntryKind::WaveBox;
        case TagGroup::LoAExcluded:
        case TagGroup::LoAIncluded:
            return EntryKind::LoA;
        case TagGroup::RAA:
            return EntryKind::RAA;
        default:
            return std::nullopt;
    }
}

// Each record of a wave box, LoA or radio advisory area belongs to the last such tag before it.
void joinEntries(MasterRead& master) {
    std::vector<std::size_t> last(3, kNone);
    std::size_t next = 0;
    for (MasterAirspace& airspace : master.airspaces) {
        while (next < master.entries.size() && master.entries[next].line < airspace.line) {
            last[static_cast<std::size_t>(master.entries[next].kind)] = next;
            ++next;
        }
        if (std::optional<EntryKind> kind = entryKindOf(airspace.group))
            airspace.entry = last[static_cast<std::size_t>(*kind)];
    }
}

}  // namespace

std::size_t MasterRead::unreadable() const {
    return static_cast<std::size_t>(std::count_if(
        airspaces.begin(), airspaces.end(), [](const MasterAirspace& a) { return !a.readable(); }));
}

MasterRead readMaster(const std::filesystem::path& file, Dialogs& dialogs) {
    MasterRead master;
    master.file = file;
    SelectionModel model;
    clearLists(model);
    master.findings = ScanSource(file, {}, model, dialogs);

    Headings headings(master.headings);
    LimitsByLine limits;
    HeadingsByLine headingLines;
    Collector collector(master, headings, limits);
    TnpReader outlines(
        {.obeyIncludeLines = false,
         .drawn = [&collector](const tnp::Record& record, Airspace) { collector.drawn(record); },
         .chordErrorMetres = kChordErrorMetres});
    collector.drawnBy(outlines);
    tnp::RecordTee tee(outlines, collector);

    TextReader source(file);
    std::string_view line;
    if (source.next(line)) {
        master.amendment = amendmentText(line);
        tnp::RecordReader reader(tee, {.origin = &source, .tagsInLines = true});
        while (source.next(line)) {
            const Tag tag = filterTagOf(line);
            std::string_view unreadable;
            if (tag == Tag::Limit)
                limits.set(source.lineNumber(), readLimitFields(line, unreadable));
            if (tag == Tag::Heading)
                headingLines.set(source.lineNumber(), headings.of(entryName(Tag::Heading, line)));
            reader.emit(line);
            if (tnp::isEndLine(line)) break;
        }
        reader.finish();
    }
    ReadAirspaces read = outlines.take();
    for (std::size_t i = 0; i < read.airspaces.size() && i < collector.drawnAt.size(); ++i)
        master.airspaces[collector.drawnAt[i]].shape =
            makeShape(std::move(read.airspaces[i].outline));
    takeEntries(model, headingLines, limits, master);
    joinEntries(master);
    return master;
}

}  // namespace kestrove::changes
