// The picture of what the output holds, worked out once per change of the choices and drawn
// by either painter: outlines on the projection with their style, the coast, the latitude
// band, the home club's mark, the marks of the records left out, the legend and the count line.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "map/Airspace.h"
#include "map/Outline.h"
#include "map/Palette.h"
#include "map/Projection.h"
#include "map/RecordBuilder.h"

namespace kestrove {

enum class AirspaceStyle {
    Plain,      // drawn by its class
    WaveBox,    // a wave box or its boundary slices
    LoASector,  // a sector as a Letter of Agreement divides it
    HomeClub,   // the home club's site
    LeftOut,    // a record left out as unreadable: a mark where it lies, not an outline
    // A picture of what changed from one master to the next:
    Unchanged,      // the same in both
    ChangeAdded,    // only in the new master
    ChangeRemoved,  // only in the old master
    ChangeBefore,   // the old outline of what changed, drawn under the new
    ChangeAfter,    // the new outline of what changed
};
inline constexpr std::size_t kAirspaceStyles = 10;
static_assert(static_cast<std::size_t>(AirspaceStyle::ChangeAfter) + 1 == kAirspaceStyles);

// The airspace's outline is on the projection here; its vertices on the sphere are left
// behind, as nothing after the projection asks for them.
struct MapAirspace {
    Airspace airspace;
    AirspaceStyle style = AirspaceStyle::Plain;
    Colour colour;
    std::vector<MapPoint> outline;
    MapBox bounds;
    std::string change;  // in a picture of changes, what this outline shows: "added", ...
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
    std::size_t count = 0;  // airspaces of this class, or marks; 0 for a style's entry
    std::string note;       // said under the label, when anything
};

struct HomeMark {
    MapPoint position;
    std::string name;
};

// Where a record left out as unreadable lies: its first position that reads.
struct LeftOutMark {
    MapPoint position;
    std::string name;      // as written; empty for boundary lines outside any record
    std::string fault;     // its first fault, in the words of the check
    std::size_t line = 0;  // the line of that fault
};

struct Scene {
    // Every airspace of the output, unless the builder was told to count them only.
    std::vector<MapAirspace> airspaces;
    // Those that add to the picture, by index: an airspace with the outline, colour and style
    // of one before it draws nothing new.
    std::vector<std::size_t> distinct;
    std::vector<LeftOutMark> marks;
    const std::vector<CoastShape>* coast = nullptr;
    LatitudeBand band;
    std::optional<HomeMark> home;
    std::vector<LegendEntry> legend;
    std::size_t airspaceCount = 0;  // airspaces of the output, kept or not
    std::size_t leftOut = 0;        // records left out as unreadable
    std::size_t markCount = 0;      // of those, the ones marked, kept or not
    std::string countLine;          // "47 airspaces: 20 Class D, ..."
    MapBox extent;                  // what fitting the map shows
};

struct SceneOptions {
    int northLimit = 59;
    int southLimit = 50;
    // Off, the scene counts and measures the airspaces and marks but keeps none of them: for
    // a painter that is handed them one by one afterwards, so that a map of any size is drawn
    // in the memory of one airspace.
    bool keepAirspaces = true;
};

// The scene, worked out as the airspaces and the records left out come.
class SceneBuilder {
  public:
    explicit SceneBuilder(SceneOptions options = {});

    void add(Airspace airspace, AirspaceStyle style = AirspaceStyle::Plain);
    void add(MapAirspace airspace);
    // A record left out as unreadable, with its mark when it has a position that reads.
    void leftOut(std::optional<LeftOutMark> mark = std::nullopt);
    // The colours are those of the file's colour block, over the palette.
    Scene finish(const ColourOverrides& colours);

  private:
    SceneOptions options_;
    Scene scene_;
    std::map<std::string, std::size_t> counts_;
    std::vector<bool> styled_;
};

// The airspaces of a read, each with its style, as one scene: for a picture made whole at
// once, as of the changes from one master to the next.
struct SceneInput {
    ReadAirspaces read;
    std::vector<AirspaceStyle> styles;  // one per airspace of read; Plain where missing
    ColourOverrides colours;
    int northLimit = 59;
    int southLimit = 50;
};
Scene buildScene(SceneInput input);

// What a mark tells: "NAME: left out as unreadable, line 18: FAULT".
std::string leftOutText(const LeftOutMark& mark);

// An airspace as a scene holds it: projected, coloured by its class or style, in its box.
MapAirspace mapAirspace(Airspace airspace, AirspaceStyle style, const ColourOverrides& colours);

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
