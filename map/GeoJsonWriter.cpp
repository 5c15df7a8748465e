/*
 * Writes map features as GeoJSON text through a line sink. The constructor emits the head of the
 * collection, add() builds a feature's text but holds it back until the next one comes, and
 * finish() emits the last and closes the collection. Without finish() the last feature and the
 * closing brackets are missing. The sink is held by reference and must outlive the writer.
 */
#include "map/GeoJsonWriter.h"

#include <cstdio>

#include "base/Windows1252.h"

namespace kestrove {
namespace {

// A text of the files as a JSON string, quotes included.
std::string jsonString(std::string_view ansi) {
    // Converted before escaping: the bytes of a multi-byte UTF-8 character are all 0x80 or above,
    // so the loop below can go byte by byte without taking one for a quote, a backslash or a
    // control character.
    const std::string utf8 = windows1252ToUtf8(ansi, ControlBytes::Replace);
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string limit(const tnp::Height& height) {
    // A missing number or unit becomes a bare null, not an empty string; the reference is written
    // as a string in either case.
    const LimitParts parts = limitParts(height);
    return "{\"value\":" + (parts.value ? std::to_string(*parts.value) : "null") +
           ",\"unit\":" + (parts.unit.empty() ? "null" : jsonString(parts.unit)) +
           ",\"reference\":" + jsonString(parts.reference) + "}";
}

// GeoJSON puts longitude first, the reverse of LatLon.
std::string position(const LatLon& point) {
    return "[" + degrees(point.longitude) + "," + degrees(point.latitude) + "]";
}

std::string positions(const std::vector<LatLon>& points) {
    std::string text = "[";
    for (std::size_t i = 0; i < points.size(); ++i) text += (i ? "," : "") + position(points[i]);
    return text + "]";
}

// A record of one or two points is written as a device loads it: a point or a line.
std::string geometry(const std::vector<LatLon>& outline) {
    if (outline.size() == 1)
        return "{\"type\":\"Point\",\"coordinates\":" + position(outline.front()) + "}";
    if (outline.size() == 2)
        return "{\"type\":\"LineString\",\"coordinates\":" + positions(outline) + "}";
    // A polygon's coordinates are a list of rings, hence one more pair of brackets than a line
    // has; this list holds just the exterior ring.
    return "{\"type\":\"Polygon\",\"coordinates\":[" + positions(exteriorRing(outline)) + "]}";
}

}  // namespace

GeoJsonWriter::GeoJsonWriter(LineSink& output) : output_(output) {
    output_.emit("{\"type\":\"FeatureCollection\",\"features\":[");
}

void GeoJsonWriter::add(const MapFileFeature& feature) {
    if (anyPending_) output_.emit({pending_, ","});
    // The whole text is made here, so the outline that feature points to is not needed after the
    // call.
    pending_ = "{\"type\":\"Feature\",\"properties\":{\"name\":" + jsonString(feature.name) +
               ",\"class\":" + jsonString(feature.airspaceClass) +
               ",\"type\":" + jsonString(feature.type) + ",\"base\":" + limit(feature.base) +
               ",\"top\":" + limit(feature.top) +
               ",\"group\":" + jsonString(groupName(feature.group)) +
               ",\"line\":" + std::to_string(feature.line) +
               "},\"geometry\":" + geometry(*feature.outline) + "}";
    anyPending_ = true;
}

void GeoJsonWriter::finish() {
    if (anyPending_) output_.emit(pending_);
    anyPending_ = false;
    output_.emit("]}");
}

}  // namespace kestrove
