#include "map/TnpReader.h"

#include "base/TextUtil.h"
#include "map/Coordinates.h"
#include "model/FilterTags.h"
#include "model/TnpGeometry.h"
#include "model/TnpKeywords.h"

namespace kestrove {
namespace {

using tnp::kIncludeNo;
using tnp::kIncludeYes;
constexpr std::string_view kTypeKeyword = tnp::kTypePrefix;
constexpr std::string_view kClassKeyword = tnp::kClassPrefix;
constexpr std::string_view kBaseKeyword = tnp::kBasePrefix;
constexpr std::string_view kTopsKeyword = tnp::kTopsPrefix;
using tnp::kClassLetters;
constexpr std::size_t kValueColumn = 6;  // after "TYPE=", "BASE=", "TOPS="
constexpr std::size_t kClassColumn = 7;
constexpr std::size_t kNameColumn = 7;

std::string_view field(std::string_view text, tnp::Columns where) {
    return columns(text, where.first, where.last);
}

}  // namespace

TnpReader::TnpReader(Options options) : options_(std::move(options)) {}

std::size_t TnpReader::lineNumber() const {
    return options_.origin ? options_.origin->lineNumber() : linesGiven_;
}

void TnpReader::emit(std::string_view line) {
    ++linesGiven_;
    if (ended_) return;
    if (equalsIgnoreCase(line, kEndLine)) {
        endRecord();
        ended_ = true;
        return;
    }
    if (options_.obeyIncludeLines) {
        if (beginsWith(line, kIncludeYes)) excluded_ = false;
        if (beginsWith(line, kIncludeNo)) {
            excluded_ = true;
            endRecord();
        }
        if (excluded_) return;
    }
    if (beginsWith(line, kTitlePrefix)) {
        startRecord(line);
    } else if (beginsWith(line, kTypeKeyword)) {
        type_ = {std::string(textFrom(line, kValueColumn)), lineNumber()};
    } else if (beginsWith(line, kClassKeyword)) {
        class_ = {std::string(columns(line, kClassColumn, kClassColumn)), lineNumber()};
    } else if (beginsWith(line, kBaseKeyword)) {
        base_ = {std::string(textFrom(line, kValueColumn)), lineNumber()};
    } else if (beginsWith(line, kTopsKeyword)) {
        tops_ = {std::string(textFrom(line, kValueColumn)), lineNumber()};
    } else if (!record_.open()) {
        // A boundary line outside any record belongs to no airspace.
    } else if (beginsWith(line, tnp::kPointKeyword)) {
        readPoint(line);
    } else if (beginsWith(line, tnp::kCircleKeyword)) {
        readCircle(line);
    } else if (beginsWith(line, tnp::kClockwiseKeyword)) {
        readArc(textFrom(line, tnp::kClockwiseBodyColumn), Turn::Clockwise);
    } else if (beginsWith(line, tnp::kAnticlockwiseKeyword)) {
        readArc(textFrom(line, tnp::kAnticlockwiseBodyColumn), Turn::Anticlockwise);
    }
}

void TnpReader::finish() {
    endRecord();
    ended_ = true;
}

void TnpReader::startRecord(std::string_view line) {
    endRecord();
    record_.begin(std::string(textFrom(line, kNameColumn)), lineNumber());
    headerTaken_ = false;
}

void TnpReader::endRecord() {
    if (!record_.open()) return;
    if (!headerTaken_) takeHeader();
    if (std::optional<Airspace> airspace = record_.finish(result_.faults)) {
        result_.airspaces.push_back(std::move(*airspace));
    } else {
        ++result_.leftOut;
    }
}

// The values in force at the record's first boundary line are the record's: a CLASS line
// after it already belongs to the next record, as the converter reads it too.
void TnpReader::takeHeader() {
    headerTaken_ = true;
    Airspace& airspace = record_.airspace();
    airspace.type = type_.value;
    airspace.className = class_.value;
    airspace.base = base_.value;
    airspace.top = tops_.value;
    if (class_.line == 0) {
        record_.fault(RecordFaultKind::NoClass, airspace.line, "no CLASS line before the record");
    } else if (!class_.value.empty() && kClassLetters.find(class_.value) == std::string::npos) {
        record_.fault(RecordFaultKind::BadClass, class_.line,
                      "class '" + class_.value + "' is not one of A-G and X");
    }
    airspace.code = options_.classify ? options_.classify(airspace) : airspace.className;
}

void TnpReader::readPoint(std::string_view line) {
    if (!headerTaken_) takeHeader();
    std::optional<LatLon> point =
        tnpPosition(field(line, tnp::kPointLatitude), field(line, tnp::kPointLongitude));
    if (!point) {
        record_.fault(RecordFaultKind::BadCoordinates, lineNumber(),
                      "POINT position not well formed");
        return;
    }
    record_.addPoint(*point, lineNumber());
}

void TnpReader::readCircle(std::string_view line) {
    if (!headerTaken_) takeHeader();
    const std::optional<double> radius = radiusNauticalMiles(field(line, tnp::kCircleRadius));
    const std::optional<LatLon> centre =
        tnpPosition(field(line, tnp::kCircleLatitude), field(line, tnp::kCircleLongitude));
    if (!radius) record_.fault(RecordFaultKind::NoRadius, lineNumber(), "CIRCLE radius unreadable");
    if (!centre)
        record_.fault(RecordFaultKind::BadCoordinates, lineNumber(),
                      "CIRCLE centre not well formed");
    if (radius && centre)
        record_.addCircle(*centre, *radius * kMetresPerNauticalMile, lineNumber());
}

void TnpReader::readArc(std::string_view body, Turn turn) {
    if (!headerTaken_) takeHeader();
    const std::optional<double> radius = radiusNauticalMiles(field(body, tnp::kArcRadius));
    const std::optional<LatLon> centre =
        tnpPosition(field(body, tnp::kArcCentreLatitude), field(body, tnp::kArcCentreLongitude));
    const std::optional<LatLon> end =
        tnpPosition(field(body, tnp::kArcEndLatitude), field(body, tnp::kArcEndLongitude));
    if (!radius) record_.fault(RecordFaultKind::NoRadius, lineNumber(), "arc radius unreadable");
    if (!centre || !end)
        record_.fault(RecordFaultKind::BadCoordinates, lineNumber(),
                      std::string(centre ? "arc end" : "arc centre") + " not well formed");
    if (radius && centre && end) record_.addArc(*centre, std::nullopt, *end, turn, lineNumber());
}

}  // namespace kestrove
