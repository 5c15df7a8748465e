// The airspaces of one master by place, so that the outlines near one are found without
// looking at every other: grids of cells, each twice as coarse as the one before, an airspace
// kept once, in the finest grid whose cells are as large as its box, in the cell of its box's
// south-west corner. An airspace taken is no longer found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "changes/Shape.h"

namespace kestrove::changes {

class PlaceIndex {
  public:
    void add(std::size_t item, const Shape& shape);
    void remove(std::size_t item);
    // The items not removed whose box may meet the shape's, in the order of their numbers.
    std::vector<std::size_t> near(const Shape& shape);

  private:
    // A tenth of a degree in the finest grid: an airfield's zone; the coarsest holds the world.
    static constexpr double kFinestCell = 0.1;
    static constexpr int kGrids = 12;
    static std::int64_t cellKey(std::int64_t x, std::int64_t y) {
        return (x << 32) ^ (y & 0xFFFFFFFF);
    }
    void take(std::vector<std::size_t>& items, std::vector<std::size_t>& found) const;

    // Per grid, the cells that hold anything.
    std::vector<std::unordered_map<std::int64_t, std::vector<std::size_t>>> grids_ =
        std::vector<std::unordered_map<std::int64_t, std::vector<std::size_t>>>(kGrids);
    std::vector<bool> present_;  // by item
};

}  // namespace kestrove::changes
