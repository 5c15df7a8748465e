// The airspaces of one master by place: a grid of cells over the map, each holding the
// airspaces whose box reaches into it, so that the outlines near one are found without
// looking at every other.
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
    // The items whose box may meet the shape's, each once, in the order they were added.
    std::vector<std::size_t> near(const Shape& shape) const;

  private:
    // A tenth of a degree: an airfield's zone reaches a few cells, a large area a few hundred.
    static constexpr double kCellDegrees = 0.1;
    struct Cells {
        std::int64_t west, east, south, north;
    };
    static Cells cellsOf(const Shape& shape);
    static std::int64_t key(std::int64_t x, std::int64_t y) { return (x << 32) ^ (y & 0xFFFFFFFF); }

    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
};

}  // namespace kestrove::changes
