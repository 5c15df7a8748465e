#include "map/RecordBuilder.h"

#include <algorithm>
#include <cmath>

namespace kestrove {
namespace {

// Vertices closer than this are one: a ring that ends where it began is not a point more.
constexpr double kSamePointMetres = 0.5;

bool samePoint(LatLon a, LatLon b) {
    return distanceMetres(a, b) < kSamePointMetres;
}

}  // namespace

void RecordBuilder::begin(std::string name, std::size_t line) {
    open_ = true;
    airspace_ = Airspace{};
    airspace_.name = std::move(name);
    airspace_.line = line;
    outline_.clear();
    circle_ = false;
    mixed_ = false;
    faults_.clear();
}

void RecordBuilder::addPoint(LatLon point, std::size_t line) {
    if (circle_ && !mixed_) {
        mixed_ = true;
        fault(RecordFaultKind::CircleWithPoints, line, "CIRCLE mixed with other boundary lines");
    }
    if (outline_.empty() || !samePoint(outline_.back(), point)) outline_.push_back(point);
}

void RecordBuilder::addArc(LatLon centre, std::optional<LatLon> start, LatLon end, Turn turn,
                           std::size_t line) {
    if (start) addPoint(*start, line);
    if (outline_.empty()) {
        fault(RecordFaultKind::ArcBeforePoint, line, "arc before any POINT of the record");
        return;
    }
    if (circle_ && !mixed_) {
        mixed_ = true;
        fault(RecordFaultKind::CircleWithPoints, line, "CIRCLE mixed with other boundary lines");
    }
    appendArc(outline_, centre, outline_.back(), end, turn, chordError_);
}

void RecordBuilder::addCircle(LatLon centre, double radiusMetres, std::size_t line) {
    if ((circle_ || !outline_.empty()) && !mixed_) {
        mixed_ = true;
        fault(RecordFaultKind::CircleWithPoints, line, "CIRCLE mixed with other boundary lines");
    }
    circle_ = true;
    outline_ = circleOutline(centre, radiusMetres, chordError_);
}

void RecordBuilder::fault(RecordFaultKind kind, std::size_t line, std::string text) {
    faults_.push_back({kind, line, std::move(text), airspace_.name});
}

std::optional<Airspace> RecordBuilder::finish(std::vector<RecordFault>& faults) {
    open_ = false;
    if (!circle_ && outline_.size() > 1 && samePoint(outline_.front(), outline_.back()))
        outline_.pop_back();
    auto leavesOut = [this] { return !faults_.empty(); };
    // A record whose boundary lines could not all be read has its fault already. One of one
    // or two points is drawn as the file has it, a dot or a line, as a device would load it.
    if (outline_.empty() && !leavesOut())
        fault(RecordFaultKind::TooFewPoints, airspace_.line, "no boundary lines");
    const bool leftOut = leavesOut();
    faults.insert(faults.end(), faults_.begin(), faults_.end());
    if (leftOut) return std::nullopt;
    airspace_.outline = std::move(outline_);
    outline_.clear();
    return std::move(airspace_);
}

}  // namespace kestrove
