/*
 * Finds the saved choices that named something in the old master and name nothing in the new one,
 * and puts them into words. lostChoices gathers them in one list, entries first and the home club
 * last, with likely new names. Those come from the Matching where it pairs the records, otherwise
 * from a lone leftover on each side. The Matching holds indices into both masters, so it must have
 * been made from these same two.
 */
#include "changes/SavedChoices.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/TextUtil.h"
#include "changes/ChangeReport.h"
#include "engine/SavedLineIndex.h"

namespace kestrove::changes {
namespace {

constexpr std::string_view kHomeClub = "home club";

std::vector<std::string> entrySuccessors(const MasterRead& old, const MasterRead& now,
                                         const Matching& m, std::size_t entry) {
    const std::size_t renamed = m.newEntryOf[entry];
    if (renamed != kNone) return {now.entries[renamed].name};
    const EntryKind kind = old.entries[entry].kind;
    // The entry itself is unmatched here, so oldAlone comes to at least 1. With two wave boxes
    // gone and one come it is 2 against 1, and no successor is named, as either could have become
    // the new one.
    std::size_t oldAlone = 0, newAlone = 0, newcomer = kNone;
    for (std::size_t o = 0; o < old.entries.size(); ++o)
        oldAlone += old.entries[o].kind == kind && m.newEntryOf[o] == kNone;
    for (std::size_t n = 0; n < now.entries.size(); ++n) {
        if (now.entries[n].kind != kind || m.oldEntryOf[n] != kNone) continue;
        ++newAlone;
        newcomer = n;
    }
    // One of its kind gone and one come: a rename the records could not tell.
    if (oldAlone == 1 && newAlone == 1) return {now.entries[newcomer].name};
    return {};
}

bool isClub(const MasterAirspace& airspace, const std::string& homeClub) {
    return airspace.group == TagGroup::GlidingSites && equalsIgnoreCase(airspace.name, homeClub);
}

void lostEntries(const MasterRead& old, const MasterRead& now, const Matching& m,
                 const SavedLines& saved, std::vector<LostChoice>& lost) {
    // Two indexes over the same lines, so that after.used tells of names in the new master alone.
    // The calls on after below are made for that effect, and the lines they return are not needed.
    SavedLineIndex before(saved), after(saved);
    std::vector<std::vector<std::size_t>> named(saved.size());
    for (std::size_t e = 0; e < old.entries.size(); ++e)
        for (std::size_t line : before.linesNaming(old.entries[e].name)) named[line].push_back(e);
    for (const MasterEntry& entry : now.entries) after.linesNaming(entry.name);
    std::vector<bool> noted(old.entries.size(), false);
    std::vector<std::size_t> gone;
    for (std::size_t line = 0; line < saved.size(); ++line) {
        // A line that still names some new entry is not lost; one that named no old entry has an
        // empty list and adds nothing.
        if (after.used(line)) continue;
        for (std::size_t e : named[line]) {
            if (!noted[e]) gone.push_back(e);
            noted[e] = true;
        }
    }
    // Gathered line by line, so sorting brings the entries back into the order of the old master.
    std::sort(gone.begin(), gone.end());
    // Entries of one kind and name (the same wave box twice) are one choice.
    std::map<std::pair<EntryKind, std::string>, std::size_t> told;
    for (std::size_t e : gone) {
        const MasterEntry& entry = old.entries[e];
        // Keeps a place in lost rather than a reference, as lost grows. lost.size() is the place
        // the push_back below fills; for a kind and name already told, the earlier place stays.
        auto [at, first] = told.try_emplace({entry.kind, entry.name}, lost.size());
        if (first) lost.push_back({std::string(entryNoun(entry.kind)), entry.name, {}});
        std::vector<std::string>& successors = lost[at->second].successors;
        for (std::string& name : entrySuccessors(old, now, m, e))
            if (std::find(successors.begin(), successors.end(), name) == successors.end())
                successors.push_back(std::move(name));
    }
}

void lostHomeClub(const MasterRead& old, const MasterRead& now, const Matching& m,
                  const std::string& homeClub, std::vector<LostChoice>& lost) {
    if (homeClub.empty()) return;
    auto club = [&homeClub](const MasterAirspace& a) { return isClub(a, homeClub); };
    if (std::any_of(now.airspaces.begin(), now.airspaces.end(), club)) return;
    auto was = std::find_if(old.airspaces.begin(), old.airspaces.end(), club);
    // A club found in neither master was not lost between them.
    if (was == old.airspaces.end()) return;
    LostChoice choice{std::string(kHomeClub), was->name, {}};
    const std::size_t n = m.newOf[static_cast<std::size_t>(was - old.airspaces.begin())];
    // The home club is sought among the gliding sites only, so a match in another group is not
    // offered as its successor.
    if (n != kNone && now.airspaces[n].group == TagGroup::GlidingSites) {
        choice.successors.push_back(now.airspaces[n].name);
    } else {
        auto alone = [&](const MasterRead& master, const std::vector<std::size_t>& match,
                         std::size_t& last) {
            std::size_t count = 0;
            for (std::size_t i = 0; i < master.airspaces.size(); ++i) {
                if (master.airspaces[i].group != TagGroup::GlidingSites || match[i] != kNone)
                    continue;
                ++count;
                last = i;
            }
            return count;
        };
        std::size_t lastOld = kNone, lastNew = kNone;
        // Both counts must be 1: with two unmatched sites in either master no pair stands out, and
        // the choice is told without a successor.
        if (alone(old, m.newOf, lastOld) == 1 && alone(now, m.oldOf, lastNew) == 1)
            choice.successors.push_back(now.airspaces[lastNew].name);
    }
    lost.push_back(std::move(choice));
}

}  // namespace

std::vector<LostChoice> lostChoices(const MasterRead& old, const MasterRead& now,
                                    const Matching& matching, const SavedLines& saved,
                                    const std::string& homeClub) {
    std::vector<LostChoice> lost;
    lostEntries(old, now, matching, saved, lost);
    lostHomeClub(old, now, matching, homeClub, lost);
    return lost;
}

std::string lostChoiceText(const LostChoice& choice) {
    std::string text =
        choice.what + " " + quotedText(choice.name) + ": matches nothing in the new master";
    // Two successors read: likely successor "A", "B". With none the text ends at "the new master".
    for (std::size_t i = 0; i < choice.successors.size(); ++i)
        text += (i == 0 ? "; likely successor " : ", ") + quotedText(choice.successors[i]);
    return text;
}

}  // namespace kestrove::changes
