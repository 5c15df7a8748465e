#include "changes/PlaceIndex.h"

#include <algorithm>
#include <cmath>

namespace kestrove::changes {

PlaceIndex::Cells PlaceIndex::cellsOf(const Shape& shape) {
    auto cell = [](double degrees) {
        return static_cast<std::int64_t>(std::floor(degrees / kCellDegrees));
    };
    return {cell(shape.west), cell(shape.east), cell(shape.south), cell(shape.north)};
}

void PlaceIndex::add(std::size_t item, const Shape& shape) {
    if (shape.empty()) return;
    const Cells c = cellsOf(shape);
    for (std::int64_t x = c.west; x <= c.east; ++x)
        for (std::int64_t y = c.south; y <= c.north; ++y) cells_[key(x, y)].push_back(item);
}

std::vector<std::size_t> PlaceIndex::near(const Shape& shape) const {
    std::vector<std::size_t> found;
    if (shape.empty()) return found;
    const Cells c = cellsOf(shape);
    for (std::int64_t x = c.west; x <= c.east; ++x) {
        for (std::int64_t y = c.south; y <= c.north; ++y) {
            auto at = cells_.find(key(x, y));
            if (at != cells_.end()) found.insert(found.end(), at->second.begin(), at->second.end());
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace kestrove::changes
