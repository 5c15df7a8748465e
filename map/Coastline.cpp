/*
 * Turns the coastline text built into the program into rings of points. The text is cut into
 * lines, each line into a ring and each ring into pairs, by views that shrink from the front, so
 * the text itself is not copied. coastline() does this on its first call and afterwards hands out
 * the same rings.
 */
#include "map/Coastline.h"

#include <charconv>
#include <cstddef>
#include <string_view>

namespace kestrove {

// Made by the build from map/coastline.txt.
extern const char kCoastlineText[];
extern const std::size_t kCoastlineSize;

namespace {

// "lon,lat lon,lat ..." on one line: a ring.
std::vector<LatLon> readRing(std::string_view line) {
    std::vector<LatLon> ring;
    while (!line.empty()) {
        std::size_t blank = line.find(' ');
        std::string_view pair = line.substr(0, blank);
        line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        std::size_t comma = pair.find(',');
        // A piece without a comma, such as the empty one between two blanks, is skipped; line has
        // already moved past it, so the loop still ends.
        if (comma == std::string_view::npos) continue;
        LatLon point;
        std::from_chars(pair.data(), pair.data() + comma, point.longitude);
        std::from_chars(pair.data() + comma + 1, pair.data() + pair.size(), point.latitude);
        ring.push_back(point);
    }
    return ring;
}

std::vector<std::vector<LatLon>> readCoastline() {
    std::vector<std::vector<LatLon>> rings;
    std::string_view text(kCoastlineText, kCoastlineSize);
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        std::vector<LatLon> ring = readRing(line);
        // Fewer than three points enclose no land.
        if (ring.size() >= 3) rings.push_back(std::move(ring));
    }
    return rings;
}

}  // namespace

const std::vector<std::vector<LatLon>>& coastline() {
    static const std::vector<std::vector<LatLon>> rings = readCoastline();
    return rings;
}

}  // namespace kestrove
