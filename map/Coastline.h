// The coastline the map draws, built into the program: Natural Earth's land (public domain)
// cut to the British Isles and the near continent, from map/coastline.txt.
#pragma once

#include <vector>

#include "map/Geodesy.h"

namespace kestrove {

// The box the land was cut to: a ring's edge along it is the end of the data, not coast.
struct CoastBox {
    static constexpr double kWest = -12, kEast = 4, kSouth = 48, kNorth = 62;
};

// The land rings, read once from the text built into the program.
const std::vector<std::vector<LatLon>>& coastline();

}  // namespace kestrove
