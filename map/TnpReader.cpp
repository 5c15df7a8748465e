/*
 * Turns each record handed to record() into an airspace, or into faults and a count when it is
 * left out. The boundary lines go to one RecordBuilder between its begin() and finish(), the
 * header values are set on the airspace in between, and the options decide whether a result goes
 * to a callback, to the stored result or to both.
 */
#include "map/TnpReader.h"

#include "tnp/Line.h"

namespace kestrove {
namespace {

LatLon latLon(const tnp::Position& position) {
    return {position.latitudeDegrees(), position.longitudeDegrees()};
}

// Several kinds fall together: a record with no boundary counts as one with too few points, and a
// kind not named here becomes Unreadable.
RecordFaultKind kindOf(tnp::RecordFaultKind kind) {
    switch (kind) {
        case tnp::RecordFaultKind::ArcWithoutStart:
            return RecordFaultKind::ArcBeforePoint;
        case tnp::RecordFaultKind::CircleWithPoints:
            return RecordFaultKind::CircleWithPoints;
        case tnp::RecordFaultKind::NoBoundary:
        case tnp::RecordFaultKind::TooFewPoints:
            return RecordFaultKind::TooFewPoints;
        case tnp::RecordFaultKind::OutsideRecord:
            return RecordFaultKind::OutsideRecord;
        default:
            return RecordFaultKind::Unreadable;
    }
}

}  // namespace

RecordFault mapFault(const tnp::RecordFault& fault, const tnp::Record& record) {
    return {kindOf(fault.kind), fault.line, fault.text, std::string(record.name)};
}

std::optional<LeftOutMark> leftOutMark(const tnp::Record& record) {
    const tnp::Position* first = record.firstPosition();
    if (!first) return std::nullopt;
    // The record must have at least one fault, as front() of an empty list is undefined. The mark
    // carries the first one only.
    const tnp::RecordFault& fault = record.faults.front();
    return LeftOutMark{project(latLon(*first)), std::string(record.name), fault.text, fault.line};
}

void TnpReader::record(const tnp::Record& record) {
    if (record.leftOut()) {
        if (options_.leftOut) return options_.leftOut(record);
        for (const tnp::RecordFault& fault : record.faults)
            result_.faults.push_back(mapFault(fault, record));
        ++result_.leftOut;
        return;
    }
    // A record switched off is neither drawn nor counted as left out.
    if (options_.obeyIncludeLines && record.switchedOff) return;
    builder_.begin(std::string(record.name), record.line);
    for (const tnp::NumberedLine& numbered : record.lines) {
        const tnp::Line& line = numbered.line;
        switch (line.kind) {
            case tnp::LineKind::Point:
                builder_.addPoint(latLon(line.point), numbered.number);
                break;
            case tnp::LineKind::Circle:
                // The builder takes metres: a radius of 5 nautical miles becomes 9260.
                builder_.addCircle(latLon(line.centre),
                                   line.radiusNauticalMiles * kMetresPerNauticalMile,
                                   numbered.number);
                break;
            case tnp::LineKind::Clockwise:
            case tnp::LineKind::Anticlockwise:
                builder_.addArc(
                    latLon(line.centre), std::nullopt, latLon(line.end),
                    line.kind == tnp::LineKind::Clockwise ? Turn::Clockwise : Turn::Anticlockwise,
                    numbered.number);
                break;
            default:
                break;
        }
    }
    Airspace& airspace = builder_.airspace();
    // Type, class, base and tops are read without a check, so this relies on a record that is not
    // left out having all four.
    airspace.type = record.type->value;
    if (record.airspaceClass->classLetter != 0)
        airspace.className.assign(1, record.airspaceClass->classLetter);
    airspace.base = record.base->value;
    airspace.top = record.tops->value;
    // Comes last because classify is given the airspace and may read the fields set above.
    airspace.code = options_.classify ? options_.classify(airspace) : airspace.className;
    // The record reader judged the record whole: the builder finds no fault of its own in it.
    std::optional<Airspace> drawn = builder_.finish(result_.faults);
    if (!drawn) {
        ++result_.leftOut;
        return;
    }
    if (options_.drawn) {
        // With keep off, the airspace is moved out and nothing is stored. Otherwise the callback
        // gets a copy, as the original still goes into the result.
        if (!options_.keep) return options_.drawn(record, std::move(*drawn));
        options_.drawn(record, *drawn);
    }
    result_.airspaces.push_back(std::move(*drawn));
}

}  // namespace kestrove
