#include "map/MasterGroups.h"

#include <algorithm>

#include "model/FilterTags.h"

namespace kestrove {
namespace {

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

bool MasterGroupWatch::next(std::string_view& line) {
    if (!master_.next(line)) return false;
    if (line.empty() || line.front() != '#') return true;
    const MasterGroup group = groupAfter(filterTagOf(line), current_);
    if (group != current_) {
        current_ = group;
        changes_.emplace_back(master_.lineNumber(), group);
    }
    return true;
}

MasterGroup MasterGroupWatch::groupAt(std::size_t line) const {
    auto after = std::upper_bound(
        changes_.begin(), changes_.end(), line,
        [](std::size_t number, const auto& change) { return number < change.first; });
    return after == changes_.begin() ? MasterGroup::None : std::prev(after)->second;
}

}  // namespace kestrove
