#include "openair/ClassAndTypeWriter.h"

#include <algorithm>

#include "base/Windows1252.h"
#include "model/OpenAirRecords.h"
#include "openair/ClassAndType.h"
#include "openair/WriteOpenAirLine.h"

namespace kestrove {
namespace {

using namespace openair;

constexpr std::string_view kAmendmentComment = "*Master file amendment: ";
constexpr std::string_view kNoAmendment = "none";

// A TNP comment, or a line the converter would take for an OpenAir one.
bool isComment(std::string_view text) {
    return !text.empty() && (text.front() == '#' || text.front() == kCommentMark);
}

std::string utf8(std::string_view ansi) {
    return windows1252ToUtf8(ansi, ControlBytes::Replace);
}

}  // namespace

std::string openAirLimit(const tnp::Height& height) {
    const std::string value = std::to_string(height.value);
    switch (height.reference) {
        case tnp::HeightReference::Surface:
            return std::string(kSurfaceLimit);
        case tnp::HeightReference::MeanSeaLevel:
            return value + std::string(kAboveSeaLevelLimit);
        case tnp::HeightReference::Ground:
            return value + std::string(kAboveGroundLimit);
        case tnp::HeightReference::FlightLevel:
            // Without the master's leading zeros, but two digits at least, as OpenAir readers
            // require of a flight level.
            return std::string(kFlightLevelLimit) + (height.value < 10 ? "0" : "") + value;
        case tnp::HeightReference::Unlimited:
            break;
    }
    return std::string(kUnlimitedLimit);
}

ClassAndTypeWriter::ClassAndTypeWriter(LineSink& output, Header header) : output_(output) {
    output_.emit(kVersionLine);
    output_.emit({kWrittenByRecord, header.writtenBy});
    output_.emit({kAmendmentComment, header.amendment.empty() ? kNoAmendment : header.amendment});
}

void ClassAndTypeWriter::comment(std::string_view text) {
    std::string written = utf8(text);
    std::replace(written.begin(), written.end(), '#', kCommentMark);
    output_.emit(written);
}

void ClassAndTypeWriter::line(const tnp::NumberedLine& line) {
    if (isComment(line.line.text)) comment(line.line.text);
}

void ClassAndTypeWriter::writeHeader(const tnp::Record& record) {
    const ClassAndType values = classAndType(record);
    output_.emit({kClassRecord, values.airspaceClass});
    output_.emit({kTypeRecord, values.type});
    output_.emit({kNameRecord, utf8(record.name)});
    output_.emit({kBaseRecord, openAirLimit(values.base)});
    output_.emit({kTopsRecord, openAirLimit(values.top)});
}

// The comments before the first boundary line come before the header, as the converter
// writes them; those among the boundary lines stay where they are.
void ClassAndTypeWriter::record(const tnp::Record& record) {
    if (record.leftOut()) return;
    bool headerWritten = false;
    for (const tnp::NumberedLine& numbered : record.lines) {
        const tnp::Line& line = numbered.line;
        if (isComment(line.text)) {
            comment(line.text);
        } else if (tnp::isBoundary(line.kind)) {
            if (!headerWritten) writeHeader(record);
            headerWritten = true;
            writeOpenAirBoundary(line, last_, output_);
        }
    }
}

}  // namespace kestrove
