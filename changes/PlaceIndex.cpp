#include "changes/PlaceIndex.h"

#include <algorithm>
#include <cmath>

namespace kestrove::changes {
namespace {

double cellSize(int grid) {
    return 0.1 * std::ldexp(1.0, grid);
}

std::int64_t cellOf(double degrees, double size) {
    return static_cast<std::int64_t>(std::floor(degrees / size));
}

}  // namespace

void PlaceIndex::add(std::size_t item, const Shape& shape) {
    if (shape.empty()) return;
    const double extent = std::max(shape.north - shape.south, shape.east - shape.west);
    int grid = 0;
    while (grid + 1 < kGrids && cellSize(grid) < extent) ++grid;
    const double size = cellSize(grid);
    grids_[static_cast<std::size_t>(grid)]
          [cellKey(cellOf(shape.west, size), cellOf(shape.south, size))]
              .push_back(item);
    if (present_.size() <= item) present_.resize(item + 1, false);
    present_[item] = true;
}

void PlaceIndex::remove(std::size_t item) {
    if (item < present_.size()) present_[item] = false;
}

// What was taken leaves its cell as the cell is next looked in.
void PlaceIndex::take(std::vector<std::size_t>& items, std::vector<std::size_t>& found) const {
    std::erase_if(items, [this](std::size_t item) { return !present_[item]; });
    found.insert(found.end(), items.begin(), items.end());
}

// An item's box lies within two cells of its grid east and north of its cell, so the cells
// to look in reach one cell further west and south than the shape. Where the shape covers more
// cells than a grid holds, the grid's cells are gone through instead.
std::vector<std::size_t> PlaceIndex::near(const Shape& shape) {
    std::vector<std::size_t> found;
    if (shape.empty()) return found;
    for (int grid = 0; grid < kGrids; ++grid) {
        auto& cells = grids_[static_cast<std::size_t>(grid)];
        if (cells.empty()) continue;
        const double size = cellSize(grid);
        const std::int64_t west = cellOf(shape.west, size) - 1, east = cellOf(shape.east, size);
        const std::int64_t south = cellOf(shape.south, size) - 1, north = cellOf(shape.north, size);
        const auto covered =
            static_cast<double>(east - west + 1) * static_cast<double>(north - south + 1);
        if (covered > static_cast<double>(cells.size())) {
            for (auto& [key, items] : cells) {
                const std::int64_t x = key >> 32, y = static_cast<std::int32_t>(key & 0xFFFFFFFF);
                if (x >= west && x <= east && y >= south && y <= north) take(items, found);
            }
            continue;
        }
        for (std::int64_t x = west; x <= east; ++x) {
            for (std::int64_t y = south; y <= north; ++y) {
                auto at = cells.find(cellKey(x, y));
                if (at != cells.end()) take(at->second, found);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace kestrove::changes
