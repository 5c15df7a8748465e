/*
 * Rebuilds airspaces from OpenAir lines given to emit one at a time. A class line ends the record
 * in hand and opens the next; the lines after it fill that record, while the centre and the turn
 * are held for the arcs and circles that follow. A completed airspace goes to the hand-on function
 * if there is one, else into the result. The last record has no class line after it, so finish
 * must be called before the result is taken.
 */
#include "map/OpenAirReader.h"

#include <charconv>

#include "base/TextUtil.h"
#include "base/Windows1252.h"
#include "map/Coordinates.h"
#include "map/OpenAirLimits.h"
#include "model/OpenAirRecords.h"

namespace kestrove {
namespace {

using namespace openair;

// The result is a view into text and lives no longer than it does. Only blanks and tabs go; a
// carriage return would stay.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "SP style,width,red,green,blue": a colour only when all three parts are 0-255.
std::optional<Colour> penColour(std::string_view values) {
    int parts[5] = {};
    for (int i = 0; i < 5; ++i) {
        const std::size_t comma = values.find(',');
        const std::string_view part = trimmed(values.substr(0, comma));
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        // The number must fill the whole part, so "12x" and an empty part both fail, even in the
        // style and the width, whose values are not used.
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (comma == std::string_view::npos) {
            // The values ran out before the fifth part. Parts beyond the fifth are ignored.
            if (i != 4) return std::nullopt;
            break;
        }
        values.remove_prefix(comma + 1);
    }
    for (int i = 2; i < 5; ++i)
        if (parts[i] < 0 || parts[i] > 255) return std::nullopt;
    return Colour{static_cast<std::uint8_t>(parts[2]), static_cast<std::uint8_t>(parts[3]),
                  static_cast<std::uint8_t>(parts[4])};
}

// The types whose codes the converter writes as the class: "Q", "R" and "P".
constexpr std::string_view kTypesDrawnAsClasses[] = {"Q", "R", "P"};

}  // namespace

// Returns one of its arguments, so the view is good only as long as the text behind them.
std::string_view drawnClass(std::string_view airspaceClass, std::string_view type) {
    for (std::string_view drawn : kTypesDrawnAsClasses)
        if (type == drawn) return type;
    return airspaceClass;
}

std::size_t OpenAirReader::lineNumber() const {
    return lineNumber_ ? lineNumber_() : linesGiven_;
}

void OpenAirReader::emit(std::string_view line) {
    // Counted before any return, so that comments and empty lines keep the numbers in step and the
    // first line is 1.
    ++linesGiven_;
    if (line.empty() || line.front() == kCommentMark) return;
    if (beginsWith(line, kClassRecord)) {
        startRecord(trimmed(line.substr(kClassRecord.size())));
        return;
    }
    // Lines ahead of the first class line belong to no airspace.
    if (!record_.open()) return;
    Airspace& airspace = record_.airspace();
    if (beginsWith(line, kNameRecord)) {
        const std::string_view name = line.substr(kNameRecord.size());
        // Names end up in Windows-1252 from either kind of input.
        airspace.name = text_ == OpenAirText::Utf8 ? utf8ToWindows1252(name) : std::string(name);
        named_ = true;
    } else if (beginsWith(line, kTypeRecord)) {
        airspace.type = trimmed(line.substr(kTypeRecord.size()));
        // Replaces the code that startRecord took from the class: type "R" makes the code "R",
        // while className keeps the class.
        airspace.code = drawnClass(airspace.className, airspace.type);
    } else if (beginsWith(line, kBaseRecord)) {
        airspace.base = line.substr(kBaseRecord.size());
        airspace.baseLimit = openAirLimit(airspace.base);
    } else if (beginsWith(line, kTopsRecord)) {
        airspace.top = line.substr(kTopsRecord.size());
        airspace.topLimit = openAirLimit(airspace.top);
    } else if (beginsWith(line, kPenRecord)) {
        readPen(line.substr(kPenRecord.size()));
    } else if (beginsWith(line, kCentreRecord)) {
        readCentre(line.substr(kCentreRecord.size()));
    } else if (beginsWith(line, kDirectionRecord)) {
        const std::string_view sign = trimmed(line.substr(kDirectionRecord.size()));
        // Anything but a lone minus means clockwise.
        turn_ = sign == "-" ? Turn::Anticlockwise : Turn::Clockwise;
    } else if (beginsWith(line, kPointRecord)) {
        if (std::optional<LatLon> point = openAirPosition(line.substr(kPointRecord.size()))) {
            record_.addPoint(*point, lineNumber());
        } else {
            record_.fault(RecordFaultKind::BadCoordinates, lineNumber(),
                          "DP position not well formed");
        }
    } else if (beginsWith(line, kArcRecord)) {
        readArc(line.substr(kArcRecord.size()));
    } else if (beginsWith(line, kRadiusRecord)) {
        readCircle(line.substr(kRadiusRecord.size()));
    }
}

void OpenAirReader::finish() {
    endRecord();
}

void OpenAirReader::startRecord(std::string_view code) {
    // The old record has to end first, while named_ still tells about it.
    endRecord();
    record_.begin({}, lineNumber());
    named_ = false;
    code_ = code;
    record_.airspace().className = code_;
    record_.airspace().code = code_;
    // A centre does not carry over: arcs and circles of the new airspace need a V X= line of their
    // own.
    centre_.reset();
    // Each airspace starts clockwise, as OpenAir readers take it.
    turn_ = Turn::Clockwise;
}

// A class line with neither name nor boundary is a colour definition, not an airspace.
void OpenAirReader::endRecord() {
    if (!record_.open()) return;
    if (!named_ && !record_.hasBoundary()) {
        // Faults of a colour definition go into a list that is thrown away, and it does not count
        // as left out.
        std::vector<RecordFault> ignored;
        record_.finish(ignored);
        return;
    }
    if (std::optional<Airspace> airspace = record_.finish(result_.faults)) {
        // With a hand-on function result_.airspaces stays empty, but the faults and the count left
        // out still gather in result_.
        if (handOn_) return handOn_(std::move(*airspace));
        result_.airspaces.push_back(std::move(*airspace));
    } else {
        ++result_.leftOut;
    }
}

void OpenAirReader::readPen(std::string_view values) {
    // Once it has a name or a boundary the record is an airspace, and its pen does not change the
    // colour of the class. Among definitions of the same class the last readable one wins.
    if (named_ || record_.hasBoundary()) return;
    if (std::optional<Colour> colour = penColour(values)) colours_[code_] = *colour;
}

void OpenAirReader::readCentre(std::string_view text) {
    // An unreadable centre also clears the one before, so that later arcs report a missing centre
    // instead of being drawn around the wrong one.
    centre_ = openAirPosition(text);
    if (!centre_)
        record_.fault(RecordFaultKind::BadCoordinates, lineNumber(), "V X= centre not well formed");
}

void OpenAirReader::readArc(std::string_view text) {
    const std::size_t comma = text.find(kArcPointSeparator);
    std::optional<LatLon> start, end;
    if (comma != std::string_view::npos) {
        start = openAirPosition(text.substr(0, comma));
        end = openAirPosition(text.substr(comma + kArcPointSeparator.size()));
    }
    // Without the separator both positions are still empty, which gives the same fault as a
    // malformed one.
    if (!start || !end) {
        record_.fault(RecordFaultKind::BadCoordinates, lineNumber(),
                      "DB positions not well formed");
    } else if (!centre_) {
        record_.fault(RecordFaultKind::BadCoordinates, lineNumber(), "DB without a V X= centre");
    } else {
        // The turn in force at this line counts; a later V D= line affects only the arcs after it.
        record_.addArc(*centre_, start, *end, turn_, lineNumber());
    }
}

void OpenAirReader::readCircle(std::string_view text) {
    const std::optional<double> radius = radiusNauticalMiles(text);
    // Tested before the centre, so a line lacking both reports only the radius.
    if (!radius) {
        record_.fault(RecordFaultKind::NoRadius, lineNumber(), "DC radius unreadable");
    } else if (!centre_) {
        record_.fault(RecordFaultKind::BadCoordinates, lineNumber(), "DC without a V X= centre");
    } else {
        // The radius goes on in metres: 2 nautical miles become 3704.
        record_.addCircle(*centre_, *radius * kMetresPerNauticalMile, lineNumber());
    }
}

}  // namespace kestrove
