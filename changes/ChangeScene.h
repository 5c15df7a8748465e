// The changes as a map scene, for the SVG painter and the window's: what both masters hold
// alike in light grey, what was added in green, what was removed dashed in red, and what
// changed in orange over its old outline dashed, with a legend of its own.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "changes/ChangeReport.h"
#include "changes/MasterRead.h"
#include "map/Scene.h"

namespace kestrove::changes {

struct ChangeScene {
    Scene scene;
    // The airspaces of the scene that show each change of the report.
    std::unordered_map<const Change*, std::vector<std::size_t>> shapesOf;

    // The part of the map that shows a change; empty when nothing of it is drawn.
    MapBox areaOf(const Change& change) const;
};

ChangeScene buildChangeScene(const MasterRead& old, const MasterRead& now,
                             const ChangeReport& report);

}  // namespace kestrove::changes
