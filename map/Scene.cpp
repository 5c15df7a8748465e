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
    ring.insert(ring.end(), far.rbegin(), far.rend());
    return ring;
}

LatitudeLimit limit(int latitude) {
    LatitudeLimit result;
    result.latitude = latitude;
    result.label =
        std::to_string(latitude < 0 ? -latitude : latitude) + (latitude < 0 ? " S" : " N");
    result.line = parallel(latitude, kShadeWest, kShadeEast);
    return result;
}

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
    for (std::size_t i = 0; i <= ring.size(); ++i) {
        const LatLon& point = ring[i % ring.size()];
        if (i < ring.size()) shape.land.push_back(project(point));
        if (i > 0 && onCutEdge(ring[i - 1], point)) {
            if (shore.size() > 1) shape.shores.push_back(std::move(shore));
            shore.clear();
        }
        shore.push_back(project(point));
    }
    if (shore.size() > 1) shape.shores.push_back(std::move(shore));
    return shape;
}

MapBox boundsOf(const std::vector<MapPoint>& points) {
    MapBox box;
    for (MapPoint point : points) box.add(point);
    return box;
}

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
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second > b.second;
        return classOrder(a.first) < classOrder(b.first);
    });
    std::string line = std::to_string(total) + (total == 1 ? " airspace" : " airspaces");
    for (std::size_t i = 0; i < byCount.size(); ++i) {
        line += i == 0 ? ": " : ", ";
        line += std::to_string(byCount[i].second) + " " + classLabel(byCount[i].first);
    }
    if (leftOut > 0) line += "; " + std::to_string(leftOut) + " left out as unreadable";
    return line;
}

std::vector<LegendEntry> legend(const std::map<std::string, std::size_t>& counts,
                                const ColourOverrides& colours, const std::vector<bool>& styled) {
    std::vector<std::pair<std::string, std::size_t>> codes(counts.begin(), counts.end());
    std::stable_sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) {
        return classOrder(a.first) < classOrder(b.first);
    });
    std::vector<LegendEntry> entries;
    for (const auto& [code, count] : codes)
        entries.push_back({classLabel(code), classColour(code, colours), AirspaceStyle::Plain,
                           count, std::string(classNote(code))});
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
    return entries;
}

}  // namespace

void MapBox::add(MapPoint point) {
    if (empty) {
        left = right = point.x;
        bottom = top = point.y;
        empty = false;
        return;
    }
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    bottom = std::min(bottom, point.y);
    top = std::max(top, point.y);
}

void MapBox::add(const MapBox& box) {
    if (box.empty) return;
    add(MapPoint{box.left, box.bottom});
    add(MapPoint{box.right, box.top});
}

bool MapBox::intersects(const MapBox& other) const {
    return !empty && !other.empty && left <= other.right && other.left <= right &&
           bottom <= other.top && other.bottom <= top;
}

bool MapBox::contains(MapPoint point) const {
    return !empty && point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
}

std::optional<MapPoint> limitLabelPlace(const LatitudeLimit& limit, LabelSide side,
                                        const MapBox& seen, double width, double height) {
    const double below = side == LabelSide::Below ? height : 0;
    const double above = side == LabelSide::Above ? height : 0;
    for (MapPoint p : limit.line) {
        if (p.x >= seen.left && p.x + width <= seen.right && p.y - below >= seen.bottom &&
            p.y + above <= seen.top)
            return p;
    }
    return std::nullopt;
}

const std::vector<CoastShape>& projectedCoast() {
    static const std::vector<CoastShape> shapes = [] {
        std::vector<CoastShape> result;
        for (const std::vector<LatLon>& ring : coastline()) result.push_back(coastShape(ring));
        return result;
    }();
    return shapes;
}

Scene buildScene(SceneInput input) {
    Scene scene;
    scene.coast = &projectedCoast();
    scene.leftOut = input.read.leftOut;
    std::map<std::string, std::size_t> counts;
    std::vector<bool> styled(kAirspaceStyles, false);
    scene.airspaces.reserve(input.read.airspaces.size());
    for (std::size_t i = 0; i < input.read.airspaces.size(); ++i) {
        MapAirspace shape;
        shape.airspace = std::move(input.read.airspaces[i]);
        shape.style = i < input.styles.size() ? input.styles[i] : AirspaceStyle::Plain;
        shape.colour = colourFor(shape.airspace, shape.style, input.colours);
        shape.outline.reserve(shape.airspace.outline.size());
        for (LatLon point : shape.airspace.outline) shape.outline.push_back(project(point));
        shape.bounds = boundsOf(shape.outline);
        scene.extent.add(shape.bounds);
        ++counts[shape.airspace.code];
        styled[static_cast<std::size_t>(shape.style)] = true;
        if (shape.style == AirspaceStyle::HomeClub && !scene.home) {
            scene.home = HomeMark{{(shape.bounds.left + shape.bounds.right) / 2,
                                   (shape.bounds.bottom + shape.bounds.top) / 2},
                                  shape.airspace.name};
        }
        scene.airspaces.push_back(std::move(shape));
    }
    if (scene.extent.empty) {
        scene.extent.add(project(kUkSouthWest));
        scene.extent.add(project(kUkNorthEast));
        scene.extent.add(project({kUkSouthWest.latitude, kUkNorthEast.longitude}));
        scene.extent.add(project({kUkNorthEast.latitude, kUkSouthWest.longitude}));
    }
    const double marginX = (scene.extent.right - scene.extent.left) * kFitMargin;
    const double marginY = (scene.extent.top - scene.extent.bottom) * kFitMargin;
    scene.extent.left -= marginX;
    scene.extent.right += marginX;
    scene.extent.bottom -= marginY;
    scene.extent.top += marginY;

    scene.band.north = limit(input.northLimit);
    scene.band.south = limit(input.southLimit);
    scene.band.northShade = shade(input.northLimit, kShadeNorth);
    scene.band.southShade = shade(input.southLimit, kShadeSouth);
    scene.legend = legend(counts, input.colours, styled);
    scene.countLine = countLine(counts, scene.airspaces.size(), scene.leftOut);
    return scene;
}

}  // namespace kestrove
