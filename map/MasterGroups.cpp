/*
 * Reads the master file once and keeps only the lines at which the group changes, which groupAt
 * then searches for the last change at or before a line.
 */
#include "map/MasterGroups.h"

#include <algorithm>

#include "model/FilterTags.h"

namespace kestrove {
namespace {

// Gliding sites last through other tags until their end tag, unless a wave or LoA tag starts its
// own group.
MasterGroup groupAfter(Tag tag, MasterGroup current) {
    switch (tag) {
        case Tag::None:
            return current;
        case Tag::WaveBox:
        case Tag::WaveBoundary:
            return MasterGroup::WaveBox;
        case Tag::LoAInclude:
            return MasterGroup::LoASector;
        case Tag::GlidingSitesStart:
            return MasterGroup::GlidingSites;
        case Tag::GlidingSitesEnd:
            return MasterGroup::None;
        default:
            // Any other tag closes a wave box or an LoA; the clubs carry their own LIMIT lines.
            return current == MasterGroup::GlidingSites ? current : MasterGroup::None;
    }
}

}  // namespace

MasterGroups MasterGroups::read(LineSource& master) {
    MasterGroups groups;
    MasterGroup current = MasterGroup::None;
    std::string_view line;
    while (master.next(line)) {
        const Tag tag = filterTagOf(line);
        if (tag == Tag::None) continue;
        const MasterGroup group = groupAfter(tag, current);
        // Tags that leave the group as it was add no entry, so neighbouring entries differ.
        if (group == current) continue;
        current = group;
        groups.changes_.emplace_back(master.lineNumber(), group);
    }
    return groups;
}

MasterGroup MasterGroups::groupAt(std::size_t line) const {
    auto after = std::upper_bound(
        changes_.begin(), changes_.end(), line,
        [](std::size_t number, const auto& change) { return number < change.first; });
    return after == changes_.begin() ? MasterGroup::None : std::prev(after)->second;
}

}  // namespace kestrove
