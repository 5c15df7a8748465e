/*
 * Turns airspace features into KML text in two phases: add renders a complete Placemark string at
 * once and files it under the folder of its group, and finish writes the header, the styles and
 * then the folders to the sink. A feature's views and outline pointer therefore need to stay valid
 * only for the call of add. Each limit first becomes metres with an altitude mode, and that pair
 * decides which geometry the volume gets. Nothing reaches the sink before finish, which clears
 * nothing, so it belongs once at the end.
 */
#include "map/KmlWriter.h"

#include <algorithm>
#include <cstdio>

#include "map/XmlText.h"

namespace kestrove {
namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerFlightLevel = 100;
constexpr std::string_view kAbsolute = "absolute";
constexpr std::string_view kRelativeToGround = "relativeToGround";
// Lines opaque, faces let the ground show through.
constexpr unsigned kLineOpacity = 0xff, kFaceOpacity = 0x59;

// A limit in KML's terms: metres and the altitudeMode they are measured in. The mode is a view of
// one of the two constants above, so it can be copied about freely.
struct Altitude {
    double metres = 0;
    std::string_view mode;
    bool ground = false;  // the surface itself
};

// FL65 becomes 65 * 100 * 0.3048 = 1981.2 m absolute, and 2500 ft above sea level 762 m. A height
// of 0 above the ground counts as the surface too, so volume extrudes from it just as from GND.
Altitude altitude(const tnp::Height& height) {
    switch (height.reference) {
        case tnp::HeightReference::Surface:
            return {0, kRelativeToGround, true};
        case tnp::HeightReference::Ground:
            return {height.value * kMetresPerFoot, kRelativeToGround, height.value == 0};
        case tnp::HeightReference::MeanSeaLevel:
            return {height.value * kMetresPerFoot, kAbsolute, false};
        case tnp::HeightReference::FlightLevel:
            // The standard atmosphere's height of the level.
            return {height.value * kFeetPerFlightLevel * kMetresPerFoot, kAbsolute, false};
        case tnp::HeightReference::Unlimited:
            break;
    }
    // Unlimited leaves the switch for this value: 66000 ft, about 20117 m.
    return {kUnlimitedDrawnFeet * kMetresPerFoot, kAbsolute, false};
}

// Whole metres, rounded: 1981.2 gives "1981". Without decimals there is no decimal point for the
// locale to change.
std::string metres(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

// KML colours are alpha, blue, green, red.
std::string kmlColour(Colour colour, unsigned opacity) {
    char buffer[16];
    // With opacity 0x59, pure red gives "590000ff".
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x%02x", opacity, colour.blue, colour.green,
                  colour.red);
    return buffer;
}

std::string coordinates(const std::vector<LatLon>& points, double height) {
    // KML puts longitude before latitude. Spaces separate the vertices and commas the parts of
    // one, so no blank may follow a comma.
    std::string text = "<coordinates>";
    for (std::size_t i = 0; i < points.size(); ++i)
        text += (i ? " " : "") + degrees(points[i].longitude) + "," + degrees(points[i].latitude) +
                "," + metres(height);
    return text + "</coordinates>";
}

std::string polygon(const std::vector<LatLon>& ring, const Altitude& at, bool extrude) {
    // The ring must already be closed, as exteriorRing leaves it: a LinearRing needs its first
    // vertex again at the end, and nothing here adds it.
    return std::string("<Polygon>") + (extrude ? "<extrude>1</extrude>" : "") + "<altitudeMode>" +
           std::string(at.mode) + "</altitudeMode><outerBoundaryIs><LinearRing>" +
           coordinates(ring, at.metres) + "</LinearRing></outerBoundaryIs></Polygon>";
}

// One face of the wall between two vertices of the ring, from the floor to the roof.
std::string wall(const LatLon& a, const LatLon& b, const Altitude& floor, const Altitude& roof) {
    const std::string bottomA = degrees(a.longitude) + "," + degrees(a.latitude) + ",";
    const std::string bottomB = degrees(b.longitude) + "," + degrees(b.latitude) + ",";
    const std::string low = metres(floor.metres), high = metres(roof.metres);
    // A low, B low, B high, A high and A low again close the face. Its single altitudeMode is the
    // roof's, which is right for the foot only because volume asks for walls when both modes are
    // equal.
    return "<Polygon><altitudeMode>" + std::string(roof.mode) +
           "</altitudeMode><outerBoundaryIs><LinearRing><coordinates>" + bottomA + low + " " +
           bottomB + low + " " + bottomB + high + " " + bottomA + high + " " + bottomA + low +
           "</coordinates></LinearRing></outerBoundaryIs></Polygon>";
}

// From the ground the roof is extruded down to it. Above the ground a floor, a roof and the
// walls between them; walls only where both limits have the same reference, since one face
// cannot be above the ground at its foot and above sea level at its top.
std::string volume(const std::vector<LatLon>& outline, const MapFileFeature& feature) {
    const Altitude floor = altitude(feature.base), roof = altitude(feature.top);
    // Too few vertices for a polygon: a point or a line at the roof's height, extruded to the
    // ground, without regard to the floor.
    if (outline.size() < 3) {
        const std::string tag = outline.size() == 1 ? "Point" : "LineString";
        return "<" + tag + "><extrude>1</extrude><altitudeMode>" + std::string(roof.mode) +
               "</altitudeMode>" + coordinates(outline, roof.metres) + "</" + tag + ">";
    }
    const std::vector<LatLon> ring = exteriorRing(outline);
    // A floor 1500 ft above the ground is not the ground itself, so it goes on to the separate
    // faces below.
    if (floor.ground) return polygon(ring, roof, true);
    std::string parts =
        "<MultiGeometry>" + polygon(ring, floor, false) + polygon(ring, roof, false);
    // Flight levels and heights above sea level are both absolute, so they get walls between them.
    // The ring repeats its first vertex, so stopping one short of its end still covers the closing
    // edge: a triangle has four entries and gets three walls.
    if (floor.mode == roof.mode)
        for (std::size_t i = 0; i + 1 < ring.size(); ++i)
            parts += wall(ring[i], ring[i + 1], floor, roof);
    return parts + "</MultiGeometry>";
}

std::string data(std::string_view name, std::string_view value) {
    // Only the value is escaped, so name has to be plain text that XML takes as it is, like the
    // literals add passes.
    return "<Data name=\"" + std::string(name) + "\"><value>" + xmlText(value) + "</value></Data>";
}

std::string styleId(std::string_view style) {
    // The Style elements and the styleUrl of the placemarks both take their id from here, which
    // keeps the references matching.
    return "class-" + xmlText(style);
}

}  // namespace

KmlWriter::KmlWriter(LineSink& output, std::string_view title) : output_(output), title_(title) {}

void KmlWriter::add(const MapFileFeature& feature) {
    // Searched in order rather than keyed by group, which keeps the folders as their groups first
    // came. Features of one group need not follow each other.
    auto folder = std::find_if(folders_.begin(), folders_.end(),
                               [&](const Folder& f) { return f.group == feature.group; });
    // The iterator is taken anew from insert, since growing the vector can invalidate the old one.
    if (folder == folders_.end()) folder = folders_.insert(folders_.end(), {feature.group, {}});
    // An existing entry stays as it is, so the first colour seen for a class is the one written.
    styles_.emplace(std::string(feature.style), feature.colour);
    const std::string description =
        std::string(feature.airspaceClass) + " " + std::string(feature.type) + ", " +
        std::string(feature.baseText) + " to " + std::string(feature.topText);
    // The outline pointer must be set by now, since volume takes the vertices by reference.
    folder->placemarks.push_back(
        "<Placemark><name>" + xmlText(feature.name) + "</name><description>" +
        xmlText(description) + "</description><styleUrl>#" + styleId(feature.style) +
        "</styleUrl><ExtendedData>" + data("class", feature.airspaceClass) +
        data("type", feature.type) + data("base", feature.baseText) + data("top", feature.topText) +
        data("line", std::to_string(feature.line)) + "</ExtendedData>" +
        volume(*feature.outline, feature) + "</Placemark>");
}

void KmlWriter::finish() {
    output_.emit("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    output_.emit("<kml xmlns=\"http://www.opengis.net/kml/2.2\">");
    output_.emit({"<Document><name>", xmlText(title_), "</name>"});
    for (const auto& [style, colour] : styles_)
        output_.emit({"<Style id=\"", styleId(style), "\"><LineStyle><color>",
                      kmlColour(colour, kLineOpacity), "</color><width>2</width></LineStyle>",
                      "<PolyStyle><color>", kmlColour(colour, kFaceOpacity),
                      "</color></PolyStyle></Style>"});
    for (const Folder& folder : folders_) {
        output_.emit({"<Folder><name>", xmlText(groupName(folder.group)), "</name>"});
        for (const std::string& placemark : folder.placemarks) output_.emit(placemark);
        output_.emit("</Folder>");
    }
    output_.emit("</Document>");
    output_.emit("</kml>");
}

}  // namespace kestrove
