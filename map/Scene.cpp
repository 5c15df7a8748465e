/*
 * Gathers airspaces and unreadable records one at a time, then works out what depends on the whole
 * set. SceneBuilder's add and leftOut update the totals, the extent and the styles seen. finish
 * comes after them, as it recolours the kept airspaces, finds repeated drawings and writes the
 * legend and count line from those totals. Positions are projected before they reach the scene, so
 * its outlines, marks and extent share one plane in metres. buildScene drives the same builder
 * over a ready list.
 */
#include "map/Scene.h"

#include <algorithm>
#include <map>

#include "map/Coastline.h"

namespace kestrove {
namespace {

// The shading runs past the coast data on every side, so no edge of it shows.
constexpr double kShadeWest = -16, kShadeEast = 8, kShadeNorth = 66, kShadeSouth = 44;
constexpr double kParallelStep = 0.5;  // degrees of longitude between vertices of a parallel
// A fitted map keeps this much room around the airspaces, as a share of their extent.
constexpr double kFitMargin = 0.04;
// With no airspace to show, the map shows mainland UK.
constexpr LatLon kUkSouthWest{49.8, -8.0}, kUkNorthEast{59.0, 2.0};

// Vertices run from west to east, an order limitLabelPlace relies on. The eastern end is added
// outside the loop, so the line ends exactly there whatever the step. From -16 to 8 that makes 48
// steps and 49 vertices.
std::vector<MapPoint> parallel(double latitude, double west, double east) {
    std::vector<MapPoint> line;
    for (double lambda = west; lambda < east; lambda += kParallelStep)
        line.push_back(project({latitude, lambda}));
    line.push_back(project({latitude, east}));
    return line;
}

// The ring along the parallel, then back along the far parallel.
std::vector<MapPoint> shade(double latitude, double farLatitude) {
    std::vector<MapPoint> ring = parallel(latitude, kShadeWest, kShadeEast);
    std::vector<MapPoint> far = parallel(farLatitude, kShadeWest, kShadeEast);
    // The far parallel goes in backwards; added forwards, it would make the ring cross itself.
    ring.insert(ring.end(), far.rbegin(), far.rend());
    return ring;
}

LatitudeLimit limit(int latitude) {
    LatitudeLimit result;
    result.latitude = latitude;
    // 59 gives "59 N", -5 gives "5 S" and 0 gives "0 N".
    result.label =
        std::to_string(latitude < 0 ? -latitude : latitude) + (latitude < 0 ? " S" : " N");
    result.line = parallel(latitude, kShadeWest, kShadeEast);
    return result;
}

// Whether an edge of a land ring runs along one side of CoastBox, and so is not shore. Both ends
// must lie on the same side, and the comparison is exact: a coordinate that is merely close does
// not count.
bool onCutEdge(LatLon a, LatLon b) {
    auto same = [](double u, double v, double edge) { return u == edge && v == edge; };
    return same(a.longitude, b.longitude, CoastBox::kWest) ||
           same(a.longitude, b.longitude, CoastBox::kEast) ||
           same(a.latitude, b.latitude, CoastBox::kSouth) ||
           same(a.latitude, b.latitude, CoastBox::kNorth);
}

CoastShape coastShape(const std::vector<LatLon>& ring) {
    CoastShape shape;
    std::vector<MapPoint> shore;
    // One step past the last vertex comes back to the first, so the closing edge is tested too,
    // while land takes each vertex once. With vertices 0 to 3 and only the edge from 1 to 2 on the
    // box, the shores are 0, 1 and 2, 3, 0.
    for (std::size_t i = 0; i <= ring.size(); ++i) {
        const LatLon& point = ring[i % ring.size()];
        if (i < ring.size()) shape.land.push_back(project(point));
        if (i > 0 && onCutEdge(ring[i - 1], point)) {
            // A run of one vertex has no edge to draw. Two box edges in a row, as round a corner
            // of the box, leave such a run.
            if (shore.size() > 1) shape.shores.push_back(std::move(shore));
            shore.clear();
        }
        shore.push_back(project(point));
    }
    if (shore.size() > 1) shape.shores.push_back(std::move(shore));
    return shape;
}

// The overrides reach only class colours and the wave box, which takes the colour of W whatever
// its own code. The home club and the change styles keep fixed colours.
Colour colourFor(const Airspace& airspace, AirspaceStyle style, const ColourOverrides& colours) {
    switch (style) {
        case AirspaceStyle::WaveBox:
            return classColour("W", colours);
        case AirspaceStyle::HomeClub:
            return kHomeClubColour;
        case AirspaceStyle::Unchanged:
            return kUnchangedColour;
        case AirspaceStyle::ChangeAdded:
            return kAddedColour;
        case AirspaceStyle::ChangeRemoved:
            return kRemovedColour;
        case AirspaceStyle::ChangeBefore:
            return kBeforeChangeColour;
        case AirspaceStyle::ChangeAfter:
            return kAfterChangeColour;
        default:
            return classColour(airspace.code, colours);
    }
}

// The classes by count, most first; equal counts in the legend's order.
std::string countLine(const std::map<std::string, std::size_t>& counts, std::size_t total,
                      std::size_t leftOut) {
    std::vector<std::pair<std::string, std::size_t>> byCount(counts.begin(), counts.end());
    // The map yields codes in text order and the sort is stable, so unknown codes, which share one
    // place in classOrder, stay in text order when their counts are equal.
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second > b.second;
        return classOrder(a.first) < classOrder(b.first);
    });
    std::string line = std::to_string(total) + (total == 1 ? " airspace" : " airspaces");
    // Two of D, one of Q and one record left out read "3 airspaces: 2 Class D, 1 Danger; 1 left
    // out as unreadable".
    for (std::size_t i = 0; i < byCount.size(); ++i) {
        line += i == 0 ? ": " : ", ";
        line += std::to_string(byCount[i].second) + " " + classLabel(byCount[i].first);
    }
    if (leftOut > 0) line += "; " + std::to_string(leftOut) + " left out as unreadable";
    return line;
}

std::vector<LegendEntry> legend(const std::map<std::string, std::size_t>& counts,
                                const ColourOverrides& colours, const std::vector<bool>& styled,
                                std::size_t marks) {
    std::vector<std::pair<std::string, std::size_t>> codes(counts.begin(), counts.end());
    std::stable_sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) {
        return classOrder(a.first) < classOrder(b.first);
    });
    std::vector<LegendEntry> entries;
    for (const auto& [code, count] : codes)
        entries.push_back({classLabel(code), classColour(code, colours), AirspaceStyle::Plain,
                           count, std::string(classNote(code))});
    // Airspaces of these styles are already counted under their class codes above, so the style
    // entries carry 0 instead of counting them twice.
    if (styled[static_cast<std::size_t>(AirspaceStyle::WaveBox)])
        entries.push_back({"Wave box",
                           colourFor({}, AirspaceStyle::WaveBox, colours),
                           AirspaceStyle::WaveBox,
                           0,
                           {}});
    if (styled[static_cast<std::size_t>(AirspaceStyle::LoASector)])
        entries.push_back({"LoA sector", kUnknownClassColour, AirspaceStyle::LoASector, 0, {}});
    if (styled[static_cast<std::size_t>(AirspaceStyle::HomeClub)])
        entries.push_back({"Home club", kHomeClubColour, AirspaceStyle::HomeClub, 0, {}});
    if (marks > 0)
        entries.push_back(
            {"Left out as unreadable", kLeftOutColour, AirspaceStyle::LeftOut, marks, {}});
    return entries;
}

// Two airspaces draw the same when their outlines, colours and styles are the same.
std::size_t drawingHash(const MapAirspace& shape) {
    std::size_t hash = std::hash<int>()(static_cast<int>(shape.style));
    // Each value is mixed with the hash so far, so the order of the vertices matters as well as
    // their values.
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    // The three channels sit side by side in one number: red 1, green 2, blue 3 give 66051.
    mix(std::size_t{shape.colour.red} << 16 | std::size_t{shape.colour.green} << 8 |
        shape.colour.blue);
    for (MapPoint p : shape.outline) {
        mix(std::hash<double>()(p.x));
        mix(std::hash<double>()(p.y));
    }
    return hash;
}

// Settles what equal hashes only suggest. Coordinates must match exactly, and a ring that starts
// at another vertex counts as different. The sizes are compared first because std::equal is given
// no end for b's outline and would read past a shorter one.
bool drawsTheSame(const MapAirspace& a, const MapAirspace& b) {
    return a.style == b.style && a.colour == b.colour && a.outline.size() == b.outline.size() &&
           std::equal(a.outline.begin(), a.outline.end(), b.outline.begin(),
                      [](MapPoint p, MapPoint q) { return p.x == q.x && p.y == q.y; });
}

// The airspaces in their order, less those drawn exactly as one before them: a master file
// that repeats itself draws as fast as one copy.
std::vector<std::size_t> distinctDrawings(const std::vector<MapAirspace>& airspaces) {
    std::vector<std::pair<std::size_t, std::size_t>> byHash;
    byHash.reserve(airspaces.size());
    for (std::size_t i = 0; i < airspaces.size(); ++i)
        byHash.emplace_back(drawingHash(airspaces[i]), i);
    // Pairs sort by hash, then by index, so within a run of equal hashes the airspace added first
    // leads and is the one kept.
    std::sort(byHash.begin(), byHash.end());
    std::vector<bool> repeated(airspaces.size(), false);
    for (std::size_t start = 0; start < byHash.size();) {
        std::size_t end = start + 1;
        while (end < byHash.size() && byHash[end].first == byHash[start].first) ++end;
        for (std::size_t i = start + 1; i < end; ++i) {
            // Different drawings can share a hash, so each is compared with the earlier ones of
            // its run. Those already marked as repeated are skipped, since the drawing they repeat
            // stands earlier in the same run.
            for (std::size_t k = start; k < i; ++k) {
                if (!repeated[byHash[k].second] &&
                    drawsTheSame(airspaces[byHash[i].second], airspaces[byHash[k].second])) {
                    repeated[byHash[i].second] = true;
                    break;
                }
            }
        }
        start = end;
    }
    std::vector<std::size_t> distinct;
    // Walking by index restores the order the sort by hash lost. Of four airspaces where 2 draws
    // the same as 0, the result is 0, 1, 3.
    for (std::size_t i = 0; i < airspaces.size(); ++i)
        if (!repeated[i]) distinct.push_back(i);
    return distinct;
}

}  // namespace

std::optional<MapPoint> limitLabelPlace(const LatitudeLimit& limit, LabelSide side,
                                        const MapBox& seen, double width, double height) {
    const double below = side == LabelSide::Below ? height : 0;
    const double above = side == LabelSide::Above ? height : 0;
    // The label's left end stands on a vertex, and the first that fits is the westernmost. In a
    // view from 0 to 100 both ways, a label 30 wide and 20 high below its line needs x from 0 to
    // 70 and y from 20 to 100.
    for (MapPoint p : limit.line) {
        if (p.x >= seen.left && p.x + width <= seen.right && p.y - below >= seen.bottom &&
            p.y + above <= seen.top)
            return p;
    }
    return std::nullopt;
}

const std::vector<CoastShape>& projectedCoast() {
    // Filled at the first call and kept until the program ends, so the pointer that finish stores
    // in a scene stays valid.
    static const std::vector<CoastShape> shapes = [] {
        std::vector<CoastShape> result;
        for (const std::vector<LatLon>& ring : coastline()) result.push_back(coastShape(ring));
        return result;
    }();
    return shapes;
}

std::string leftOutText(const LeftOutMark& mark) {
    const std::string what = "left out as unreadable, line " + std::to_string(mark.line) + ": ";
    if (mark.name.empty()) return "Lines " + what + mark.fault;
    return mark.name + ": " + what + mark.fault;
}

MapAirspace mapAirspace(Airspace airspace, AirspaceStyle style, const ColourOverrides& colours) {
    MapAirspace shape;
    shape.style = style;
    // The colour is taken here because it may need the code, which moves away with the airspace
    // below.
    shape.colour = colourFor(airspace, style, colours);
    shape.outline.reserve(airspace.outline.size());
    for (LatLon point : airspace.outline) shape.outline.push_back(project(point));
    airspace.outline = {};
    shape.airspace = std::move(airspace);
    shape.bounds = boundsOf(shape.outline);
    return shape;
}

SceneBuilder::SceneBuilder(SceneOptions options)
    : options_(options), styled_(kAirspaceStyles, false) {}

void SceneBuilder::add(Airspace airspace, AirspaceStyle style) {
    // Coloured from the palette alone for now; finish colours the kept airspaces again with the
    // overrides.
    add(mapAirspace(std::move(airspace), style, {}));
}

void SceneBuilder::add(MapAirspace shape) {
    // The totals are taken whether or not the airspace is kept, so the extent, legend and count
    // line come out the same either way. They must precede the move at the end, which empties the
    // shape.
    scene_.extent.add(shape.bounds);
    ++counts_[shape.airspace.code];
    ++scene_.airspaceCount;
    styled_[static_cast<std::size_t>(shape.style)] = true;
    // The first home club airspace sets the mark and later ones leave it alone. It stands in the
    // middle of the bounding box: with sides at 10 and 30, x is 20.
    if (shape.style == AirspaceStyle::HomeClub && !scene_.home) {
        scene_.home = HomeMark{{(shape.bounds.left + shape.bounds.right) / 2,
                                (shape.bounds.bottom + shape.bounds.top) / 2},
                               shape.airspace.name};
    }
    if (options_.keepAirspaces) scene_.airspaces.push_back(std::move(shape));
}

void SceneBuilder::leftOut(std::optional<LeftOutMark> mark) {
    // A record without a position still shows in the count line; only one with a mark counts in
    // the legend and widens the extent.
    ++scene_.leftOut;
    if (!mark) return;
    ++scene_.markCount;
    scene_.extent.add(mark->position);
    if (options_.keepAirspaces) scene_.marks.push_back(std::move(*mark));
}

Scene SceneBuilder::finish(const ColourOverrides& colours) {
    Scene scene = std::move(scene_);
    scene_ = Scene{};
    scene.coast = &projectedCoast();
    // Recolouring comes before distinctDrawings, which compares colours: two classes that the
    // overrides give one colour can then draw the same.
    for (MapAirspace& shape : scene.airspaces)
        shape.colour = colourFor(shape.airspace, shape.style, colours);
    scene.distinct = distinctDrawings(scene.airspaces);
    if (scene.extent.empty) {
        // All four corners are needed because parallels curve on the projection. The south-east
        // corner gives the right and bottom edges, and the north-west one the top, as it lies 6
        // degrees from the central meridian against 4 for the north-east.
        scene.extent.add(project(kUkSouthWest));
        scene.extent.add(project(kUkNorthEast));
        scene.extent.add(project({kUkSouthWest.latitude, kUkNorthEast.longitude}));
        scene.extent.add(project({kUkNorthEast.latitude, kUkSouthWest.longitude}));
    }
    // Both margins are measured before any edge moves, so opposite sides get equal room: an extent
    // 100 wide gains 4 on each side.
    const double marginX = (scene.extent.right - scene.extent.left) * kFitMargin;
    const double marginY = (scene.extent.top - scene.extent.bottom) * kFitMargin;
    scene.extent.left -= marginX;
    scene.extent.right += marginX;
    scene.extent.bottom -= marginY;
    scene.extent.top += marginY;

    scene.band.north = limit(options_.northLimit);
    scene.band.south = limit(options_.southLimit);
    scene.band.northShade = shade(options_.northLimit, kShadeNorth);
    scene.band.southShade = shade(options_.southLimit, kShadeSouth);
    // markCount is used rather than the size of marks, which stays empty when nothing is kept.
    scene.legend = legend(counts_, colours, styled_, scene.markCount);
    scene.countLine = countLine(counts_, scene.airspaceCount, scene.leftOut);
    return scene;
}

Scene buildScene(SceneInput input) {
    SceneBuilder builder({.northLimit = input.northLimit, .southLimit = input.southLimit});
    for (std::size_t i = 0; i < input.read.airspaces.size(); ++i)
        builder.add(mapAirspace(std::move(input.read.airspaces[i]),
                                i < input.styles.size() ? input.styles[i] : AirspaceStyle::Plain,
                                input.colours));
    // A read gives only the number of these records, so they reach the count line but get no mark
    // and no legend entry.
    for (std::size_t i = 0; i < input.read.leftOut; ++i) builder.leftOut();
    return builder.finish(input.colours);
}

}  // namespace kestrove
