// One airspace as the GeoJSON and KML files hold it: its name, class and type as OpenAir with
// class and type gives them, its limits, its group and line in the master, its outline on the
// map's geometry and its colour on the map. The writers of both files take these.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "map/Geodesy.h"
#include "map/Palette.h"
#include "tnp/FilterTags.h"
#include "tnp/Line.h"

namespace kestrove {

struct MapFileFeature {
    std::string_view name = {};  // in the ANSI code page
    std::string_view airspaceClass = {};
    std::string_view type = {};
    tnp::Height base = {}, top = {};
    std::string_view baseText = {}, topText = {};  // "GND", "2500ft AMSL"
    TagGroup group = TagGroup::None;
    std::size_t line = 0;                          // the record's TITLE line in the master file
    std::string_view style;                        // the class it is drawn by: "D", "Q"
    Colour colour;                                 // of that class on the map
    const std::vector<LatLon>* outline = nullptr;  // closed implicitly, as the map draws it
};

// The writer of one kind of map file: features as they come, the end once.
class MapFileWriter {
  public:
    virtual ~MapFileWriter() = default;
    virtual void add(const MapFileFeature& feature) = 0;
    virtual void finish() = 0;
};

// A limit's parts: its value (none for unlimited), its unit ("ft" or "FL") and its reference
// ("GND", "MSL", "STD" or "UNL").
struct LimitParts {
    std::optional<int> value;
    std::string_view unit;
    std::string_view reference;
};
LimitParts limitParts(const tnp::Height& height);

// The exterior ring counter-clockwise in longitude and latitude, its first vertex repeated at
// its end; an outline of fewer than three vertices as it is.
std::vector<LatLon> exteriorRing(const std::vector<LatLon>& outline);

// A degree of latitude or longitude with six decimals (about 0.1 m), whatever the locale.
std::string degrees(double value);

}  // namespace kestrove
