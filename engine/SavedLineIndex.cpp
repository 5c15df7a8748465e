#include "engine/SavedLineIndex.h"

#include <algorithm>
#include <numeric>

#include "base/TextUtil.h"

namespace kestrove {

SavedLineIndex::SavedLineIndex(const SavedLines& lines)
    : order_(lines.size()), used_(lines.size(), false) {
    lowered_.reserve(lines.size());
    for (const std::string& line : lines) lowered_.push_back(loweredAscii(line));
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return lowered_[a] < lowered_[b]; });
}

// The lines that begin with a text stand together in the order, from the first one not less
// than the text on.
const std::vector<std::size_t>& SavedLineIndex::linesNaming(std::string_view name) {
    found_.clear();
    if (name.empty()) return found_;
    const std::string key = loweredAscii(name);
    auto at = std::lower_bound(
        order_.begin(), order_.end(), key,
        [&](std::size_t line, const std::string& k) { return lowered_[line] < k; });
    for (; at != order_.end() && std::string_view(lowered_[*at]).starts_with(key); ++at)
        found_.push_back(*at);
    // The order of the lines decides, as a wave box's "M" and "B" lines show.
    std::sort(found_.begin(), found_.end());
    for (std::size_t line : found_) used_[line] = true;
    return found_;
}

}  // namespace kestrove
