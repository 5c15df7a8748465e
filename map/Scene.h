// The picture of what the output holds, worked out once per change of the choices and drawn
// by either painter: outlines on the projection with their style, the coast, the latitude
// band, the home club's mark, the legend and the count line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "map/Airspace.h"
#include "map/Palette.h"
#include "map/Projection.h"
#include "map/RecordBuilder.h"

namespace kestrove {

struct MapBox {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool empty = true;

    void add(MapPoint point);
    void add(const MapBox& box);
    bool intersects(const MapBox& other) const;
    bool contains(MapPoint point) const;
};

enum class AirspaceStyle {
    Plain,      // drawn by its class
    WaveBox,    // a wave box or its boundary slices
    LoASector,  // a sector as a Letter of Agreement divides it
    HomeClub,   // the home club's site
    // A picture of what changed from one master to the next:
    Unchanged,      // the same in both
    ChangeAdded,    // only in the new master
    ChangeRemoved,  // only in the old master
    ChangeBefore,   // the old outline of what changed, drawn under the new
    ChangeAfter,    // the new outline of what changed
};
inline constexpr std::size_t kAirspaceStyles = 9;
static_assert(static_cast<std::size_t>(AirspaceStyle::ChangeAfter) + 1 == kAirspaceStyles);

struct MapAirspace {
    Airspace airspace;
    AirspaceStyle style = AirspaceStyle::Plain;
    Colour colour;
    std::vector<MapPoint> outline;
    MapBox bounds;
    // What a picture of changes calls it ("added", "removed", ...); empty elsewhere.
    std::string change;
};

struct CoastShape {
    std::vector<MapPoint> land;                 // the ring, for the fill
    std::vector<std::vector<MapPoint>> shores;  // its edges that are coast, for the line
};

struct LatitudeLimit {
    int latitude = 0;
    std::string label;  // "59 N"
    std::vector<MapPoint> line;
};

// The band the options keep: everything north of north and south of south is shaded.
struct LatitudeBand {
    LatitudeLimit north, south;
    std::vector<MapPoint> northShade, southShade;
};

struct LegendEntry {
    std::string label;
    Colour colour;
    AirspaceStyle style = AirspaceStyle::Plain;
    std::size_t count = 0;  // airspaces of this class; 0 for a style's entry
    std::string note;       // said under the label, when anything
};

struct HomeMark {
    MapPoint position;
    std::string name;
};

struct Scene {
    std::vector<MapAirspace> airspaces;
    const std::vector<CoastShape>* coast = nullptr;
    LatitudeBand band;
    std::optional<HomeMark> home;
    std::vector<LegendEntry> legend;
    std::size_t leftOut = 0;  // records left out as unreadable
    std::string countLine;    // "47 airspaces: 20 Class D, ..."
    MapBox extent;            // what fitting the map shows
};

struct SceneInput {
    ReadAirspaces read;
    std::vector<AirspaceStyle> styles;  // one per airspace of read; Plain where missing
    ColourOverrides colours;
    int northLimit = 59;
    int southLimit = 50;
};

Scene buildScene(SceneInput input);

// Which side of its line a limit's label stands: inside the band, so below the northern
// limit and above the southern.
enum class LabelSide { Below, Above };

// Where a limit's label starts in the part of the map in sight: the westernmost point of its
// parallel with room for a label of that size (in metres) on its side of the line, wholly in
// sight; nothing when the line is not in sight with that room.
std::optional<MapPoint> limitLabelPlace(const LatitudeLimit& limit, LabelSide side,
                                        const MapBox& seen, double width, double height);

// The coast, projected once for every scene.
const std::vector<CoastShape>& projectedCoast();

}  // namespace kestrove
