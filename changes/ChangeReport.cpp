/*
 * Turns two masters and the matching between them into a report of worded changes, grouped by
 * heading. Small functions word one kind of difference and return an empty text where there is
 * nothing to tell. The builder first works out where old records and headings fall in the new
 * master; its steps then add changes, with their places, to one shared list. The last step sorts
 * that list, opens the sections and counts, so a change added after it would not reach the report.
 */
#include "changes/ChangeReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "base/TextUtil.h"

namespace kestrove::changes {
namespace {

constexpr std::string_view kNothing = "(none)";

// The separator depends on the text so far, not on the position: an empty first part leaves no
// leading separator.
std::string join(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += between;
        text += part;
    }
    return text;
}

// A longer result would be cut to 47 characters, not run past the buffer.
std::string formatted(const char* format, double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Which of two heights is higher, where the two can be told apart: a height above ground
// cannot be set against one above the sea.
std::optional<int> compareHeights(const tnp::Height& a, const tnp::Height& b) {
    using tnp::HeightReference;
    // Puts heights on one scale in feet: flight level 65 ranks as 6500, above 6000 over the sea.
    // Surface at -1 stays below a sea-level height of 0. Ground has no rank, so it must be dealt
    // with before the ranks are read.
    auto rank = [](const tnp::Height& h) -> std::optional<double> {
        switch (h.reference) {
            case HeightReference::Surface:
                return -1;
            case HeightReference::Unlimited:
                return 1e12;
            case HeightReference::MeanSeaLevel:
                return h.value;
            case HeightReference::FlightLevel:
                return h.value * 100.0;
            case HeightReference::Ground:
                return std::nullopt;
        }
        return std::nullopt;
    };
    // The difference of the two tests is the sign: 1500 against 1000 gives 1 - 0 = 1, and equal
    // values give 0.
    if (a.reference == HeightReference::Ground && b.reference == HeightReference::Ground)
        return (a.value > b.value) - (a.value < b.value);
    if (a.reference == HeightReference::Ground || b.reference == HeightReference::Ground) {
        // Above ground is above the surface and below unlimited, whatever the ground.
        const tnp::Height& other = a.reference == HeightReference::Ground ? b : a;
        // The answer is about a, so it turns round when b is the height above ground: a surface
        // against b above ground gives -1.
        const int sign = a.reference == HeightReference::Ground ? 1 : -1;
        if (other.reference == HeightReference::Surface) return sign;
        if (other.reference == HeightReference::Unlimited) return -sign;
        return std::nullopt;
    }
    // Neither height is above ground here, so both ranks hold a value.
    const double ra = *rank(a), rb = *rank(b);
    return (ra > rb) - (ra < rb);
}

std::string heightFacet(std::string_view what, const std::string& before, const tnp::Height& was,
                        const std::string& after, const tnp::Height& now) {
    std::string text = std::string(what) + " " + visible(before) + " -> " + visible(after);
    // The new height goes first, so a positive order means it rose. Nothing is added when the two
    // rank the same, as 6500 above the sea and flight level 65 do, or cannot be compared.
    if (std::optional<int> order = compareHeights(now, was); order && *order != 0)
        text += *order > 0 ? " (higher)" : " (lower)";
    return text;
}

// South is negative: -51 gives "51 S", and 0 gives "0 N".
std::string latitude(int degrees) {
    return std::to_string(std::abs(degrees)) + (degrees < 0 ? " S" : " N");
}

// The fields of two LIMIT lines that differ, or nothing.
std::string limitsFacet(const std::optional<LimitValues>& was,
                        const std::optional<LimitValues>& now) {
    if (!was && !now) return {};
    // With one side missing there are no fields to pair, so the other is written out in full
    // against "(none)".
    if (!was || !now) {
        auto whole = [](const std::optional<LimitValues>& l) {
            return l ? "base " + std::to_string(l->base) + " ft, north " + latitude(l->north) +
                           ", south " + latitude(l->south)
                     : std::string(kNothing);
        };
        return "limits " + whole(was) + " -> " + whole(now);
    }
    std::vector<std::string> parts;
    if (was->base != now->base)
        parts.push_back("base " + std::to_string(was->base) + " ft -> " +
                        std::to_string(now->base) + " ft");
    if (was->north != now->north)
        parts.push_back("north " + latitude(was->north) + " -> " + latitude(now->north));
    if (was->south != now->south)
        parts.push_back("south " + latitude(was->south) + " -> " + latitude(now->south));
    return parts.empty() ? std::string() : "limits " + join(parts, ", ");
}

std::string classText(char letter) {
    return letter ? std::string(1, letter) : std::string(kNothing);
}

// Where the filter pass makes a record's type or class from the choices, whatever the master
// says: the gliding sites' type and class, the class of microlight strips and unlicensed
// airfields. The master's values there are no change a pilot sees.
bool ownType(const MasterAirspace& a) {
    return a.group != TagGroup::GlidingSites;
}
bool ownClass(const MasterAirspace& a) {
    return a.group != TagGroup::GlidingSites && a.group != TagGroup::Microlights &&
           a.group != TagGroup::Unlicensed;
}

// What the report says of an airspace added or removed: its type, class and heights.
std::string description(const MasterAirspace& a) {
    // A missing type or class is left out, but a missing height is written as "(none)", so the
    // list has at least the heights.
    std::vector<std::string> parts;
    if (ownType(a) && !a.type.empty()) parts.push_back(visible(a.type));
    if (ownClass(a) && a.classLetter) parts.push_back("class " + std::string(1, a.classLetter));
    parts.push_back(visible(a.base.empty() ? kNothing : a.base) + " to " +
                    visible(a.tops.empty() ? kNothing : a.tops));
    return quotedText(a.name) + ": " + join(parts, ", ");
}

// Empty when the rings are the same or the largest move is below kSameBoundaryMetres; such an
// airspace can still count as unchanged. The exact test comes first and spares the distance
// calculation.
std::string boundaryFacet(const Shape& before, const Shape& after) {
    if (sameRing(before, after)) return {};
    const double metres = largestDistanceMetres(before, after);
    if (metres < kSameBoundaryMetres) return {};
    std::string text = "boundary moved up to " +
                       formatted("%.2f", metres / kMetresPerNauticalMile) + " NM (" +
                       formatted("%.0f", metres) + " m)";
    const double was = areaSquareMetres(before), now = areaSquareMetres(after);
    // The change is relative to the old area, so an old area of zero gets no percentage, which
    // would need a division by zero.
    if (was > 0) {
        const double percent = (now - was) / was * 100;
        // Below 0.05 the one decimal would round to "+0.0" or "-0.0", so words stand in for it.
        // From 200 to 190 the text is "-5.0%".
        text += std::abs(percent) < 0.05 ? ", area the same"
                                         : ", area " + formatted("%+.1f", percent) + "%";
    }
    return text;
}

// Collects the changes with their places in placed_ and moves them into the report in finish(). It
// holds references, so both masters, the matching and the report must outlive it.
class Builder {
  public:
    Builder(const MasterRead& old, const MasterRead& now, const Matching& m, ChangeReport& report)
        : old_(old), now_(now), m_(m), report_(report) {
        // Both tables must be filled before a step runs: oldPlace() reads the anchors and the
        // sections, and entries() reads the sections.
        anchorOld();
        sectionsOfOld();
    }

    // Two passes: the first goes through the old airspaces and settles removals and matched pairs,
    // the second takes the new ones left without a partner. An airspace in a split or join is
    // passed over in both, as divisions() reports it.
    void airspaces() {
        for (std::size_t o = 0; o < old_.airspaces.size(); ++o) {
            const MasterAirspace& before = old_.airspaces[o];
            if (m_.splitOfOld[o] != kNone || m_.joinOfOld[o] != kNone) continue;
            const std::size_t n = m_.newOf[o];
            if (n == kNone) {
                // Unreadable takes the place of Removed here, because the wording of a removal
                // needs the type, class and heights of the record.
                if (!before.readable())
                    add(oldPlace(o), unreadable({o}, {}));
                else
                    add(oldPlace(o), {ChangeKind::Removed,
                                      ChangeSubject::Airspace,
                                      {},
                                      description(before),
                                      {o},
                                      {}});
                continue;
            }
            // The new partner may belong to a split or join although the old one does not;
            // reporting the pair here as well would tell it twice.
            if (m_.splitOfNew[n] != kNone || m_.joinOfNew[n] != kNone) continue;
            const MasterAirspace& after = now_.airspaces[n];
            if (!before.readable() || !after.readable()) {
                add(newPlace(n), unreadable({o}, {n}));
                continue;
            }
            const std::vector<std::string> differences = facets(before, after, true);
            const bool renamed = before.name != after.name;
            if (!renamed && differences.empty()) {
                // Unchanged pairs leave no entry in the list, so this is where they are counted.
                ++report_.counts.same;
                continue;
            }
            // A rename with other differences stays one change, of kind Renamed, with the
            // differences after the names. An unrenamed airspace gives its name once.
            std::string text = renamed ? quotedText(before.name) + " -> " + quotedText(after.name)
                                       : quotedText(after.name);
            if (!differences.empty()) text += ": " + join(differences, "; ");
            add(newPlace(n), {renamed ? ChangeKind::Renamed : ChangeKind::Changed,
                              ChangeSubject::Airspace,
                              {},
                              std::move(text),
                              {o},
                              {n}});
        }
        for (std::size_t n = 0; n < now_.airspaces.size(); ++n) {
            if (m_.oldOf[n] != kNone || m_.splitOfNew[n] != kNone || m_.joinOfNew[n] != kNone)
                continue;
            const MasterAirspace& after = now_.airspaces[n];
            add(newPlace(n), after.readable() ? Change{ChangeKind::Added,
                                                       ChangeSubject::Airspace,
                                                       {},
                                                       description(after),
                                                       {},
                                                       {n}}
                                              : unreadable({}, {n}));
        }
    }

    // Takes the changes where one airspace stands against several. A division needs at least one
    // part, since a split is placed at its first part. Differences in class, type and heights
    // follow the list of names.
    void divisions() {
        for (const Division& split : m_.splits) {
            std::vector<std::string> names;
            for (std::size_t p : split.parts) names.push_back(quotedText(now_.airspaces[p].name));
            std::string text =
                quotedText(old_.airspaces[split.whole].name) + " -> " + join(names, ", ") +
                partDifferences(old_.airspaces[split.whole], now_, split.parts, false);
            add(newPlace(split.parts.front()), {ChangeKind::Split,
                                                ChangeSubject::Airspace,
                                                {},
                                                std::move(text),
                                                {split.whole},
                                                split.parts});
        }
        for (const Division& join : m_.joins) {
            std::vector<std::string> names;
            for (std::size_t p : join.parts) names.push_back(quotedText(old_.airspaces[p].name));
            // The loop variable join hides the function of that name, hence the qualified call.
            // The last argument tells that the parts are the old side, so differences still read
            // from old to new.
            std::string text = changes::join(names, ", ") + " -> " +
                               quotedText(now_.airspaces[join.whole].name) +
                               partDifferences(now_.airspaces[join.whole], old_, join.parts, true);
            // The joined airspace is the one with a line in the new master, so the change stands
            // there.
            add(newPlace(join.whole), {ChangeKind::Joined,
                                       ChangeSubject::Airspace,
                                       {},
                                       std::move(text),
                                       join.parts,
                                       {join.whole}});
        }
    }

    // Follows the same two passes as airspaces(), for the entries and their limits. Entries that
    // stayed the same are not counted.
    void entries() {
        const std::vector<std::vector<std::size_t>> oldRecords = recordsOf(old_),
                                                    newRecords = recordsOf(now_);
        // The new line of the last matched entry, which places removed entries. It moves on for
        // unchanged entries too; otherwise a removed one would be listed too early.
        std::size_t anchor = 0;
        for (std::size_t o = 0; o < old_.entries.size(); ++o) {
            const MasterEntry& before = old_.entries[o];
            const std::size_t n = m_.newEntryOf[o];
            const std::string noun(entryNoun(before.kind));
            if (n == kNone) {
                // Phase 1 puts a removed entry behind what stands at the anchor line itself, and
                // the old line keeps several removed ones in their old order.
                add({sectionOfOld(before.heading), anchor, 1, before.line},
                    {ChangeKind::Removed,
                     ChangeSubject::Entry,
                     before.kind,
                     noun + " " + quotedText(before.name),
                     oldRecords[o],
                     {}});
                continue;
            }
            const MasterEntry& after = now_.entries[n];
            anchor = after.line;
            const std::string limits = limitsFacet(before.limits, after.limits);
            const bool renamed = before.name != after.name;
            if (!renamed && limits.empty()) continue;
            std::string text = noun + " " + quotedText(before.name);
            if (renamed) text += " -> " + quotedText(after.name);
            if (!limits.empty()) text += ": " + limits;
            add({sectionOfNew(after.heading), after.line, 0, 0},
                {renamed ? ChangeKind::Renamed : ChangeKind::Changed, ChangeSubject::Entry,
                 before.kind, std::move(text), oldRecords[o], newRecords[n]});
        }
        for (std::size_t n = 0; n < now_.entries.size(); ++n) {
            if (m_.oldEntryOf[n] != kNone) continue;
            const MasterEntry& after = now_.entries[n];
            add({sectionOfNew(after.heading), after.line, 0, 0},
                {ChangeKind::Added,
                 ChangeSubject::Entry,
                 after.kind,
                 std::string(entryNoun(after.kind)) + " " + quotedText(after.name),
                 {},
                 newRecords[n]});
        }
    }

    // Reports a renamed heading once for the block, with the indices of the airspaces under it on
    // both sides. facets() leaves the same heading change out for the single airspaces.
    void retitles() {
        // Heading 0 is passed over, so the part before the first heading is not reported as
        // retitled.
        for (std::size_t h = 1; h < old_.headings.size(); ++h) {
            const std::size_t to = m_.retitledAs[h];
            if (to == kNone) continue;
            std::vector<std::size_t> before, after;
            for (std::size_t o = 0; o < old_.airspaces.size(); ++o)
                if (old_.airspaces[o].heading == h) before.push_back(o);
            for (std::size_t n = 0; n < now_.airspaces.size(); ++n)
                if (now_.airspaces[n].heading == to) after.push_back(n);
            add({sectionOfNew(to), 0, 0, 0},
                {ChangeKind::Retitled,
                 ChangeSubject::Block,
                 {},
                 "block " + quotedText(old_.headings[h]) + " -> " + quotedText(now_.headings[to]),
                 std::move(before),
                 std::move(after)});
        }
    }

    // The sections in the order of the new master's headings, then the old master's own,
    // each holding its changes in the order of the file.
    void finish() {
        // The sort is stable, so changes at equal places keep the order in which the steps added
        // them.
        std::stable_sort(placed_.begin(), placed_.end(),
                         [](const Placed& a, const Placed& b) { return a.place < b.place; });
        // From a section's key to its index in the report. Keys have gaps, since a heading without
        // changes gets no section; with changes under keys 2 and 5, the report has sections 0 and
        // 1.
        std::map<std::size_t, std::size_t> sectionAt;
        for (Placed& item : placed_) {
            const std::size_t key = item.place.section;
            // The size before the push is the index the new section will get. When the key is
            // there already, the size is ignored and the stored index is used.
            auto [at, added] = sectionAt.try_emplace(key, report_.sections.size());
            if (added) report_.sections.push_back({titleOf(key), {}});
            count(item.change);
            report_.sections[at->second].changes.push_back(std::move(item.change));
        }
    }

  private:
    // Where a change stands: its section (a new heading, or past them an old one), then the
    // line of the new master it stands at, then, for what the new master lacks, where it
    // stood in the old.
    struct Place {
        std::size_t section = 0;
        std::size_t newLine = 0;
        int phase = 0;
        std::size_t oldLine = 0;
        bool operator<(const Place& other) const {
            return std::tie(section, newLine, phase, oldLine) <
                   std::tie(other.section, other.newLine, other.phase, other.oldLine);
        }
    };
    struct Placed {
        Place place;
        Change change;
    };

    void add(Place place, Change change) { placed_.push_back({place, std::move(change)}); }

    // New headings keep their index as section number; sectionsOfOld() numbers an old heading of
    // its own from the count of new ones upwards.
    std::size_t sectionOfNew(std::size_t heading) const { return heading; }
    std::size_t sectionOfOld(std::size_t heading) const { return oldSection_[heading]; }
    // An old heading's section: the new one it became, the new one of the same text, or its own.
    void sectionsOfOld() {
        // Where two new headings have the same text, emplace keeps the first, so old headings of
        // that text go to the earlier block.
        std::unordered_map<std::string, std::size_t> newHeading;
        for (std::size_t h = 0; h < now_.headings.size(); ++h)
            newHeading.emplace(now_.headings[h], h);
        for (std::size_t h = 0; h < old_.headings.size(); ++h) {
            auto same = newHeading.find(old_.headings[h]);
            // The retitle comes first, as a retitled heading's old text may also occur in the new
            // master. With 3 new headings, old heading 1 without a counterpart becomes section 3 +
            // 1 = 4.
            oldSection_.push_back(m_.retitledAs[h] != kNone  ? m_.retitledAs[h]
                                  : same != newHeading.end() ? same->second
                                                             : now_.headings.size() + h);
        }
    }
    std::string titleOf(std::size_t section) const {
        // Undoes the numbering of sectionsOfOld(): with 3 new headings, section 4 is old heading 4
        // - 3 = 1.
        const std::string& title = section < now_.headings.size()
                                       ? now_.headings[section]
                                       : old_.headings[section - now_.headings.size()];
        return title.empty() ? "Before the first heading" : visible(title);
    }

    // Each old airspace stands after the new line of the last one before it that both hold.
    void anchorOld() {
        anchor_.resize(old_.airspaces.size());
        std::size_t last = 0;
        for (std::size_t o = 0; o < old_.airspaces.size(); ++o) {
            anchor_[o] = last;
            if (m_.newOf[o] != kNone) last = now_.airspaces[m_.newOf[o]].line;
        }
    }
    Place oldPlace(std::size_t o) const {
        return {sectionOfOld(old_.airspaces[o].heading), anchor_[o], 1, old_.airspaces[o].line};
    }
    Place newPlace(std::size_t n) const {
        return {sectionOfNew(now_.airspaces[n].heading), now_.airspaces[n].line, 0, 0};
    }

    // Lists what differs between an old and a new airspace, in that order of arguments, since the
    // texts read from old to new. The name is left to the caller. whole is false for the parts of
    // a split or join, which stops the list after the heights.
    std::vector<std::string> facets(const MasterAirspace& before, const MasterAirspace& after,
                                    bool whole) const {
        std::vector<std::string> found;
        // Both sides must have a type of their own, so an airspace that moves into or out of the
        // gliding sites shows no change of type. The class below follows the same rule.
        if (ownType(before) && ownType(after) && before.type != after.type)
            found.push_back("type " + visible(before.type.empty() ? kNothing : before.type) +
                            " -> " + visible(after.type.empty() ? kNothing : after.type));
        if (ownClass(before) && ownClass(after) && before.classLetter != after.classLetter)
            found.push_back("class " + classText(before.classLetter) + " -> " +
                            classText(after.classLetter));
        // The heights as read decide whether there is a change; the written forms are just what
        // the text shows.
        if (!(before.baseHeight == after.baseHeight))
            found.push_back(
                heightFacet("base", before.base, before.baseHeight, after.base, after.baseHeight));
        if (!(before.topsHeight == after.topsHeight))
            found.push_back(
                heightFacet("top", before.tops, before.topsHeight, after.tops, after.topsHeight));
        if (!whole) return found;
        if (std::string boundary = boundaryFacet(before.shape, after.shape); !boundary.empty())
            found.push_back(std::move(boundary));
        // Limits are compared here for gliding sites; those of entries are reported by entries().
        if (before.group == TagGroup::GlidingSites && after.group == TagGroup::GlidingSites) {
            if (std::string limits = limitsFacet(before.limits, after.limits); !limits.empty())
                found.push_back(std::move(limits));
        }
        const std::string& from = old_.headings[before.heading];
        const std::string& to = now_.headings[after.heading];
        // Headings are compared by text, so a shift in their numbering is no change. A move that
        // follows from the retitling of the block is left out, or it would be repeated for the
        // airspaces in it.
        if (from != to && m_.retitledAs[before.heading] != after.heading)
            found.push_back("block " + quotedText(from) + " -> " + quotedText(to));
        return found;
    }

    // What the parts of a split or join carry otherwise than the whole: class, type, heights.
    std::string partDifferences(const MasterAirspace& whole, const MasterRead& partsSide,
                                const std::vector<std::size_t>& parts, bool partsAreOld) const {
        // Parts without differences add nothing. The others start with "; " because the text is
        // appended to the names, as in: "A" -> "B", "C"; "C": class D -> E.
        std::string text;
        for (std::size_t p : parts) {
            const MasterAirspace& part = partsSide.airspaces[p];
            // facets() takes the old airspace first, so the arguments change places when the parts
            // are the old side.
            const std::vector<std::string> differences =
                partsAreOld ? facets(part, whole, false) : facets(whole, part, false);
            if (!differences.empty())
                text += "; " + quotedText(part.name) + ": " + join(differences, "; ");
        }
        return text;
    }

    // Words a record that could not be compared. Either list may be empty, but not both, and at
    // least one given record must be unreadable: the last branch takes the fault line from the new
    // one without a further test. The name comes from the new master if it has the record.
    Change unreadable(std::vector<std::size_t> before, std::vector<std::size_t> after) const {
        const MasterAirspace* was = before.empty() ? nullptr : &old_.airspaces[before.front()];
        const MasterAirspace* now = after.empty() ? nullptr : &now_.airspaces[after.front()];
        const bool oldFault = was && !was->readable(), newFault = now && !now->readable();
        std::string where;
        if (oldFault && newFault)
            where = "either master (lines " + std::to_string(was->faultLine) + " and " +
                    std::to_string(now->faultLine) + ")";
        else if (oldFault)
            where = "the old master (line " + std::to_string(was->faultLine) + ")";
        else
            where = "the new master (line " + std::to_string(now->faultLine) + ")";
        // Boundary lines with no TITLE before them make a record without a name.
        const std::string& name = (now ? now : was)->name;
        return {ChangeKind::Unreadable,
                ChangeSubject::Airspace,
                {},
                (name.empty() ? std::string("lines with no TITLE") : quotedText(name)) +
                    ": not compared, as its record cannot be read in " + where,
                std::move(before),
                std::move(after)};
    }

    // For each entry, the indices of the airspaces that refer to it, in file order. An airspace
    // whose entry is kNone goes into no list, and an entry without airspaces keeps an empty one.
    static std::vector<std::vector<std::size_t>> recordsOf(const MasterRead& master) {
        std::vector<std::vector<std::size_t>> records(master.entries.size());
        for (std::size_t i = 0; i < master.airspaces.size(); ++i)
            if (master.airspaces[i].entry != kNone) records[master.airspaces[i].entry].push_back(i);
        return records;
    }

    void count(const Change& change) {
        // The value of the kind is the column in the counts, so those arrays need room for the
        // highest kind used.
        const auto kind = static_cast<std::size_t>(change.kind);
        switch (change.subject) {
            case ChangeSubject::Airspace:
                ++report_.counts.airspaces[kind];
                break;
            case ChangeSubject::Entry:
                ++report_.counts.entries[static_cast<std::size_t>(change.entryKind)][kind];
                break;
            case ChangeSubject::Block:
                ++report_.counts.retitled;
                break;
        }
    }

    const MasterRead& old_;
    const MasterRead& now_;
    const Matching& m_;
    ChangeReport& report_;
    std::vector<std::size_t> anchor_;
    std::vector<std::size_t> oldSection_;
    std::vector<Placed> placed_;
};

}  // namespace

// Unreadable airspaces count as changes too, as they have a column like the other kinds. The
// number of unchanged airspaces is left out.
std::size_t ChangeCounts::changes() const {
    std::size_t total = retitled;
    for (std::size_t n : airspaces) total += n;
    for (const auto& kind : entries)
        for (std::size_t n : kind) total += n;
    return total;
}

std::string_view kindWord(ChangeKind kind) {
    // Looked up by the value of the kind, so the words must stay in the order of ChangeKind; a new
    // kind needs its word at the same position.
    static constexpr std::string_view kWords[kChangeKinds] = {
        "added", "removed", "renamed", "changed", "split", "joined", "retitled", "unreadable"};
    return kWords[static_cast<std::size_t>(kind)];
}

// The nouns come from the tag table, with the LoAExclude row standing for LoA. A value outside the
// three kinds gives an empty noun.
std::string_view entryNoun(EntryKind kind) {
    switch (kind) {
        case EntryKind::WaveBox:
            return tagRow(Tag::WaveBox).Noun;
        case EntryKind::LoA:
            return tagRow(Tag::LoAExclude).Noun;
        case EntryKind::RAA:
            return tagRow(Tag::RAA).Noun;
    }
    return {};
}

// The matching must have been made from these two masters in this order, since its indices are
// used on their lists without a range check.
ChangeReport compareMasters(const MasterRead& old, const MasterRead& now,
                            const Matching& matching) {
    ChangeReport report;
    report.oldAmendment = old.amendment;
    report.newAmendment = now.amendment;
    report.oldFile = old.file;
    report.newFile = now.file;
    Builder builder(old, now, matching, report);
    // The order of the steps settles ties between equal places: an entry's change comes before an
    // airspace's, and that before a split or join. finish() has to come last, as it empties the
    // collected changes into the report.
    builder.retitles();
    builder.entries();
    builder.airspaces();
    builder.divisions();
    builder.finish();
    return report;
}

}  // namespace kestrove::changes
