/*
 * Lists the readable airspaces of both masters with a style and a word each, builds the scene from
 * that list, then attaches the words, legend and count line. SceneMaker grows three parallel lists
 * in step and notes for each old and new airspace the index it was drawn at. Those indices are
 * used as they are on the built scene, so they hold only while buildScene keeps the airspaces'
 * order and number. A change's shapes are asked for only once everything is drawn.
 */
#include "changes/ChangeScene.h"

#include <string_view>
#include <utility>

#include "changes/ReportText.h"

namespace kestrove::changes {
namespace {

Airspace drawnAs(const MasterAirspace& airspace) {
    Airspace drawn;
    drawn.name = airspace.name;
    drawn.type = airspace.type;
    // A class letter of 0 leaves the name empty; assigned, it would make a name of one null
    // character.
    if (airspace.classLetter) drawn.className.assign(1, airspace.classLetter);
    drawn.code = drawn.className;
    drawn.base = airspace.base;
    drawn.top = airspace.tops;
    drawn.outline = airspace.shape.ring;
    drawn.line = airspace.line;
    return drawn;
}

class SceneMaker {
  public:
    // Both masters are held by reference and must outlive the maker; kNone marks an airspace not
    // drawn.
    SceneMaker(const MasterRead& old, const MasterRead& now) : old_(old), now_(now) {
        fromOld_.assign(old.airspaces.size(), kNone);
        fromNew_.assign(now.airspaces.size(), kNone);
    }

    // The airspaces no change is about, first, so that every change draws over them.
    void unchanged(const ChangeReport& report) {
        // Airspaces of an Unreadable change stay unmarked: a new one that can be read is drawn as
        // unchanged, and draw passes over the others.
        std::vector<bool> changed(now_.airspaces.size(), false);
        for (const ReportSection& section : report.sections)
            for (const Change& change : section.changes)
                if (change.subject == ChangeSubject::Airspace &&
                    change.kind != ChangeKind::Unreadable)
                    for (std::size_t n : change.after) changed[n] = true;
        for (std::size_t n = 0; n < now_.airspaces.size(); ++n)
            if (!changed[n])
                draw(now_.airspaces[n], AirspaceStyle::Unchanged, "unchanged", fromNew_[n]);
    }

    void change(const Change& change) {
        if (change.subject != ChangeSubject::Airspace || change.kind == ChangeKind::Unreadable)
            return;
        const bool added = change.kind == ChangeKind::Added,
                   removed = change.kind == ChangeKind::Removed;
        const std::string word(kindWord(change.kind));
        // Old outlines go in first so that the new ones lie over them. One airspace split into
        // three adds four shapes: one ChangeBefore and three ChangeAfter.
        for (std::size_t o : change.before)
            draw(old_.airspaces[o],
                 removed ? AirspaceStyle::ChangeRemoved : AirspaceStyle::ChangeBefore,
                 removed ? word : "before", fromOld_[o]);
        for (std::size_t n : change.after)
            draw(now_.airspaces[n], added ? AirspaceStyle::ChangeAdded : AirspaceStyle::ChangeAfter,
                 word, fromNew_[n]);
    }

    // The subject is not asked: an entry's change draws nothing itself, yet yields those of its
    // records that were drawn as unchanged or by other changes.
    std::vector<std::size_t> shapesOf(const Change& change) const {
        std::vector<std::size_t> shapes;
        for (std::size_t o : change.before)
            if (fromOld_[o] != kNone) shapes.push_back(fromOld_[o]);
        for (std::size_t n : change.after)
            if (fromNew_[n] != kNone) shapes.push_back(fromNew_[n]);
        return shapes;
    }

    SceneInput input;
    std::vector<std::string> changes;  // what each airspace of the scene shows

  private:
    void draw(const MasterAirspace& airspace, AirspaceStyle style, std::string change,
              std::size_t& drawnAt) {
        if (!airspace.readable()) return;
        // The size before the push is the index the airspace is about to take; an unreadable one
        // has returned already and keeps kNone.
        drawnAt = input.read.airspaces.size();
        input.read.airspaces.push_back(drawnAs(airspace));
        input.styles.push_back(style);
        changes.push_back(std::move(change));
    }

    const MasterRead& old_;
    const MasterRead& now_;
    std::vector<std::size_t> fromOld_, fromNew_;
};

std::vector<LegendEntry> legendOf(const Scene& scene, const ChangeCounts& counts) {
    std::vector<std::size_t> drawn(kAirspaceStyles);
    for (const MapAirspace& airspace : scene.airspaces)
        ++drawn[static_cast<std::size_t>(airspace.style)];
    // Four kinds share the one "Changed" row: 4 changed, 1 renamed, 2 split and 0 joined give 7.
    const std::size_t reshaped = counts.airspaces[static_cast<std::size_t>(ChangeKind::Changed)] +
                                 counts.airspaces[static_cast<std::size_t>(ChangeKind::Renamed)] +
                                 counts.airspaces[static_cast<std::size_t>(ChangeKind::Split)] +
                                 counts.airspaces[static_cast<std::size_t>(ChangeKind::Joined)];
    const struct {
        AirspaceStyle style;
        std::string_view label;
        Colour colour;
        std::size_t count;
    } rows[] = {
        {AirspaceStyle::ChangeAdded, "Added", kAddedColour,
         counts.airspaces[static_cast<std::size_t>(ChangeKind::Added)]},
        {AirspaceStyle::ChangeRemoved, "Removed", kRemovedColour,
         counts.airspaces[static_cast<std::size_t>(ChangeKind::Removed)]},
        {AirspaceStyle::ChangeAfter, "Changed", kAfterChangeColour, reshaped},
        {AirspaceStyle::ChangeBefore, "Old outline", kBeforeChangeColour, 0},
        {AirspaceStyle::Unchanged, "The same", kUnchangedColour, counts.same},
    };
    std::vector<LegendEntry> legend;
    // What was drawn only decides whether a row appears; its number comes from the row's own
    // count.
    for (const auto& row : rows)
        if (drawn[static_cast<std::size_t>(row.style)] > 0)
            legend.push_back({std::string(row.label), row.colour, row.style, row.count, {}});
    return legend;
}

}  // namespace

MapBox ChangeScene::areaOf(const Change& change) const {
    MapBox area;
    // Found by address, so a copy of a change gives the empty area.
    auto at = shapesOf.find(&change);
    if (at == shapesOf.end()) return area;
    for (std::size_t shape : at->second) area.add(scene.airspaces[shape].bounds);
    return area;
}

ChangeScene buildChangeScene(const MasterRead& old, const MasterRead& now,
                             const ChangeReport& report) {
    SceneMaker maker(old, now);
    maker.unchanged(report);
    for (const ReportSection& section : report.sections)
        for (const Change& change : section.changes) maker.change(change);
    ChangeScene made;
    made.scene = buildScene(std::move(maker.input));
    for (std::size_t i = 0; i < made.scene.airspaces.size(); ++i)
        made.scene.airspaces[i].change = std::move(maker.changes[i]);
    // A second pass, since an entry's change may stand before the changes that draw its records.
    // The keys point into the report, whose changes must stay in place while the map is used.
    for (const ReportSection& section : report.sections)
        for (const Change& change : section.changes)
            made.shapesOf.emplace(&change, maker.shapesOf(change));
    // A picture of two masters, not of an output: no latitude band, no legend of classes.
    made.scene.band = {};
    made.scene.legend = legendOf(made.scene, report.counts);
    made.scene.countLine = "Amendment " + amendmentLabel(report.oldAmendment) + " to " +
                           amendmentLabel(report.newAmendment) + ": " +
                           airspaceCounts(report.counts);
    return made;
}

}  // namespace kestrove::changes
