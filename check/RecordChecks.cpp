#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "base/KestroveError.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "check/Checks.h"
#include "map/Geodesy.h"
#include "model/SelectionModel.h"
#include "run/Pipeline.h"
#include "tnp/FilterTags.h"
#include "tnp/LineReader.h"
#include "tnp/Record.h"

namespace kestrove {
namespace {

// No airspace of the UK reaches this wide; a larger radius is a slip of the finger.
constexpr double kWidestRadiusNauticalMiles = 100;
// Where the airspace of the mainland UK and its seas lies, with room to spare: the box of the
// map's coastline, a degree wider to the east.
constexpr double kNorthmost = 62, kSouthmost = 48, kWestmost = -12, kEastmost = 5;
// How far an arc's start or end may lie from the circle its radius draws.
constexpr double kArcRadiusTolerance = 0.05;
// A block's points may touch its LIMIT extents; a minute of arc beyond them is no rounding.
constexpr int kLimitToleranceSeconds = 60;

std::string nauticalMiles(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f NM", value);
    return text;
}

LatLon latLon(const tnp::Position& position) {
    return {position.latitudeDegrees(), position.longitudeDegrees()};
}

// The northern and southern extents of a LIMIT line in full, in seconds, when they read.
struct Extent {
    std::int32_t north, south;
};
std::optional<Extent> extentOf(std::string_view limit) {
    Extent extent{};
    if (limit.empty() ||
        !tnp::readLatitude(
            columns(limit, LimitFields::kNorthHemisphere, LimitFields::kNorthHemisphere + 6),
            extent.north) ||
        !tnp::readLatitude(
            columns(limit, LimitFields::kSouthHemisphere, LimitFields::kSouthHemisphere + 6),
            extent.south))
        return std::nullopt;
    return extent;
}

// Geometry a glide computer would load but that no airspace of the master can mean: a radius
// of thousands of miles, a point off the UK or off its own block, an arc whose radius and
// ends disagree. Each told once for a record, as a warning: the file is written as it is.
class GeometryJudge {
  public:
    GeometryJudge(const std::filesystem::path& master, Findings& findings)
        : master_(master), findings_(findings) {}

    void judge(const tnp::Record& record) {
        told_ = {};
        const std::optional<Extent> extent = extentOf(record.limit);
        const tnp::Position* last = nullptr;
        for (const tnp::NumberedLine& numbered : record.lines) {
            const tnp::Line& line = numbered.line;
            if (!isBoundary(line.kind)) continue;
            const std::size_t at = numbered.number;
            if (line.kind == tnp::LineKind::Point) {
                place(record, line.point, extent, at);
                last = &line.point;
                continue;
            }
            radius(record, line, at);
            place(record, line.centre, extent, at);
            if (isArc(line.kind)) {
                place(record, line.end, extent, at);
                if (last) arc(record, line, *last, at);
                last = &line.end;
            }
        }
    }

  private:
    enum Told { Radius = 1, OffTheUK = 2, OffTheBlock = 4, Arc = 8 };

    void warn(const tnp::Record& record, Told kind, std::size_t line, const std::string& text) {
        if (told_ & kind) return;
        told_ |= kind;
        findings_.warning(
            master_, line,
            tnp::faultInRecord({tnp::RecordFaultKind::UnreadableLine, line, text}, record.name));
    }

    void radius(const tnp::Record& record, const tnp::Line& line, std::size_t at) {
        if (line.radiusNauticalMiles > kWidestRadiusNauticalMiles)
            warn(record, Radius, at,
                 "a radius of " + std::string(line.radius) + " NM, more than " +
                     nauticalMiles(kWidestRadiusNauticalMiles) +
                     ": no airspace of the UK is so wide");
    }

    void place(const tnp::Record& record, const tnp::Position& position,
               const std::optional<Extent>& extent, std::size_t at) {
        const double latitude = position.latitudeDegrees(), longitude = position.longitudeDegrees();
        const std::string where = "the position " + std::string(position.latitude) + " " +
                                  std::string(position.longitude);
        if (latitude > kNorthmost || latitude < kSouthmost || longitude < kWestmost ||
            longitude > kEastmost)
            warn(record, OffTheUK, at,
                 where + " lies outside 48-62 N and 12 W-5 E, far from the airspace of the UK");
        if (extent && (position.latitudeSeconds > extent->north + kLimitToleranceSeconds ||
                       position.latitudeSeconds < extent->south - kLimitToleranceSeconds))
            warn(record, OffTheBlock, at,
                 where + " lies outside the extent its LIMIT line gives the block");
    }

    void arc(const tnp::Record& record, const tnp::Line& line, const tnp::Position& start,
             std::size_t at) {
        const double radius = line.radiusNauticalMiles * kMetresPerNauticalMile;
        for (const tnp::Position* end : {&start, &line.end}) {
            const double distance = distanceMetres(latLon(line.centre), latLon(*end));
            if (std::fabs(distance - radius) > kArcRadiusTolerance * radius) {
                warn(record, Arc, at,
                     "the arc's " + std::string(end == &start ? "start" : "end") + " lies " +
                         nauticalMiles(distance / kMetresPerNauticalMile) +
                         " from its centre, but its radius is " + std::string(line.radius) + " NM");
                return;
            }
        }
    }

    const std::filesystem::path& master_;
    Findings& findings_;
    unsigned told_ = 0;
};

// Every record's faults, and a record with no class to take, as errors at their lines.
class RecordJudge : public tnp::RecordSink {
  public:
    RecordJudge(const std::filesystem::path& master, Findings& findings)
        : master_(master), findings_(findings), geometry_(master, findings) {}

    void line(const tnp::NumberedLine&) override {}
    void record(const tnp::Record& record) override {
        for (const tnp::RecordFault& fault : record.faults)
            findings_.error(master_, fault.line, tnp::faultInRecord(fault, record.name));
        for (const tnp::RecordFault& note : record.notes)
            findings_.error(master_, note.line, tnp::faultInRecord(note, record.name));
        if (record.leftOut()) return;
        if (!record.airspaceClass->set())
            findings_.error(master_, record.line,
                            tnp::faultInRecord({tnp::RecordFaultKind::UnreadableLine, record.line,
                                                "no CLASS line before the record"},
                                               record.name));
        geometry_.judge(record);
    }

  private:
    const std::filesystem::path& master_;
    Findings& findings_;
    GeometryJudge geometry_;
};

}  // namespace

// The records are judged as the filter pass writes them in the format that keeps every line
// (the microlight strips' one CLASS line, the TYPE and CLASS lines made for each club), every
// record whatever its INCLUDE lines say, and told at the master file's lines.
void checkRecords(const std::filesystem::path& master, Findings& findings) {
    SelectionModel model;
    TextReader reader(master);
    std::string header;
    reader.readLine(header);
    RecordJudge judge(master, findings);
    NullLineSink output;
    SilentDialogs silent;
    try {
        runPipeline(model, reader, output, silent, {.watcher = &judge});
    } catch (const KestroveError& error) {
        // A LIMIT line the pass cannot read is a finding of the file's shape already.
        findings.warning(master, error.line(),
                         "the records after this line are not judged: the filter stops here");
    }
}

}  // namespace kestrove
