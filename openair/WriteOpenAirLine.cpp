#include "openair/WriteOpenAirLine.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/TextUtil.h"
#include "model/OpenAirRecords.h"
#include "openair/OpenAirTables.h"
#include "tnp/LineReader.h"

namespace kestrove {
namespace {

using namespace openair;

constexpr std::string_view kFieldSeparator = ":";
constexpr std::string_view kHemisphereSeparator = " ";
constexpr std::string_view kLatitudeLongitudeSeparator = " ";

constexpr char kTnpCommentMark = '#';
constexpr char kOpenAirCommentMark = openair::kCommentMark;

// The pieces of one OpenAir line, handed to the sink at once; the longest line, an arc's DB
// line, has 32.
class Pieces {
  public:
    Pieces& operator<<(std::string_view piece) {
        pieces_[count_++] = piece;
        return *this;
    }
    // Degrees, minutes and seconds from the columns of a field, then its hemisphere letter.
    Pieces& coordinate(std::string_view field, std::size_t degreeDigits) {
        const std::size_t minutes = 2 + degreeDigits;
        return *this << columns(field, 2, minutes - 1) << kFieldSeparator
                     << columns(field, minutes, minutes + 1) << kFieldSeparator
                     << columns(field, minutes + 2, minutes + 3) << kHemisphereSeparator
                     << columns(field, 1, 1);
    }
    Pieces& latitude(std::string_view field) { return coordinate(field, 2); }
    Pieces& longitude(std::string_view field) { return coordinate(field, 3); }
    Pieces& position(std::string_view latitudeField, std::string_view longitudeField) {
        latitude(latitudeField) << kLatitudeLongitudeSeparator;
        return longitude(longitudeField);
    }
    void writeTo(LineSink& output) const {
        output.emitPieces(std::span<const std::string_view>(pieces_.data(), count_));
    }
    std::string joined() const {
        std::string text;
        for (std::size_t i = 0; i < count_; ++i) text += pieces_[i];
        return text;
    }

  private:
    std::array<std::string_view, 40> pieces_;
    std::size_t count_ = 0;
};

bool isComment(std::string_view text) {
    return !text.empty() && text.front() == kOpenAirCommentMark;
}

void writeColoursIfDue(OpenAirState& state, std::string_view text, LineSink& output) {
    if (!state.ColourMode || state.ColoursWritten || text.empty() || isComment(text)) return;
    for (const std::string& colourLine : state.ColourLines) output.emit(colourLine);
    state.ColoursWritten = true;
}

// A CLASS line without a class letter is classed like class X, inside the table.
std::string_view headerCode(const OpenAirState& state) {
    const std::size_t column = state.ClassColumn < kClassCount ? state.ClassColumn : kClassXColumn;
    return state.ClassMap[state.TypeRow][column];
}

void writeHeaderIfPending(OpenAirState& state, LineSink& output) {
    if (!state.HeaderPending) return;
    state.HeaderPending = false;
    output.emit({kClassRecord, headerCode(state)});
    output.emit(state.HeaderAN);
    output.emit(state.HeaderAL);
    output.emit(state.HeaderAH);
}

// A boundary line whose fields cannot be read, or an arc with no start point, is dropped
// whole, before the header: the header then waits for the next good line. The run never hands
// the converter such a line: the record reader leaves its record out.
void writePoint(OpenAirState& state, const tnp::Line& line, LineSink& output) {
    writeHeaderIfPending(state, output);
    state.LastLatitude.assign(line.point.latitude);
    state.LastLongitude.assign(line.point.longitude);
    (Pieces() << kPointRecord).position(line.point.latitude, line.point.longitude).writeTo(output);
}

void writeCircle(OpenAirState& state, const tnp::Line& line, LineSink& output) {
    writeHeaderIfPending(state, output);
    (Pieces() << kCentreRecord)
        .position(line.centre.latitude, line.centre.longitude)
        .writeTo(output);
    output.emit({kRadiusRecord, line.radius});
}

void writeArc(OpenAirState& state, const tnp::Line& line, LineSink& output) {
    if (state.LastLatitude.empty()) return;
    writeHeaderIfPending(state, output);
    output.emit(line.kind == tnp::LineKind::Clockwise ? kClockwiseRecord : kAnticlockwiseRecord);
    (Pieces() << kCentreRecord)
        .position(line.centre.latitude, line.centre.longitude)
        .writeTo(output);
    Pieces arc;
    arc << kArcRecord;
    arc.position(state.LastLatitude, state.LastLongitude);
    arc << kArcPointSeparator;
    arc.position(line.end.latitude, line.end.longitude);
    arc.writeTo(output);
    // After the line is written: the start point above is a view of the old last point.
    state.LastLatitude.assign(line.end.latitude);
    state.LastLongitude.assign(line.end.longitude);
}

// The text a header line carries into its record, at most 99 characters as it stands.
std::string_view headerText(const tnp::Line& line) {
    return line.value.substr(0, kTextFromLimit);
}

void convert(OpenAirState& state, const tnp::Line& line, LineSink& output, Dialogs& dialogs) {
    const std::string_view text = line.text;
    writeColoursIfDue(state, text, output);
    if (text.empty()) return;
    if (isComment(text)) {
        output.emit(text);
        return;
    }
    switch (line.kind) {
        case tnp::LineKind::Type:
            lookupTypeValue(state, line.value, dialogs);
            break;
        case tnp::LineKind::Class:
            state.ClassColumn = classColumn(line.classLetter);
            break;
        case tnp::LineKind::Base:
            state.HeaderAL.assign(kBaseRecord).append(headerText(line));
            break;
        case tnp::LineKind::Tops:
            state.HeaderAH.assign(kTopsRecord).append(headerText(line));
            break;
        case tnp::LineKind::Title:
            state.HeaderAN.assign(kNameRecord).append(headerText(line));
            state.HeaderPending = true;
            break;
        case tnp::LineKind::Point:
            if (line.readable()) writePoint(state, line, output);
            break;
        case tnp::LineKind::Circle:
            if (line.readable()) writeCircle(state, line, output);
            break;
        case tnp::LineKind::Clockwise:
        case tnp::LineKind::Anticlockwise:
            if (line.readable()) writeArc(state, line, output);
            break;
        default:
            // Any other line, including one that begins with a blank, is dropped.
            break;
    }
}

}  // namespace

std::string FormatLatitude(std::string_view field) {
    return Pieces().latitude(field).joined();
}

std::string FormatLongitude(std::string_view field) {
    return Pieces().longitude(field).joined();
}

void lookupTypeValue(OpenAirState& state, std::string_view value, Dialogs& dialogs) {
    // At most four characters decide, compared with as many leading characters of each name.
    const std::size_t blanks = value.find_first_not_of(" \t");
    value = blanks == std::string_view::npos ? std::string_view() : value.substr(blanks, 4);
    for (std::size_t row = 0; row < kTypeCount; ++row) {
        if (beginsWith(TnpTypeNames[row], value)) {
            state.TypeRow = row;
            return;
        }
    }
    // The value comes from the file: a control byte in it is shown, not sent to the screen.
    dialogs.showMessage(std::string(CouldNotFindMessage) + visible(value));
    state.TypeRow = kFirstTypeRow;
}

std::size_t classColumn(char letter) {
    const std::size_t column = letter == 0 ? std::string_view::npos : ClassLetters.find(letter);
    return column == std::string_view::npos ? kNoClassColumn : column;
}

std::string classCode(const ClassTable& table, std::string_view type, char letter,
                      Dialogs& dialogs) {
    OpenAirState state;
    state.ClassMap = table;
    if (!type.empty()) lookupTypeValue(state, type, dialogs);
    state.ClassColumn = classColumn(letter);
    return std::string(headerCode(state));
}

void LookupType(OpenAirState& state, std::string_view line, Dialogs& dialogs) {
    lookupTypeValue(state, tnp::readLine(line).value, dialogs);
}

void LookupClass(OpenAirState& state, std::string_view line) {
    state.ClassColumn = classColumn(tnp::readLine(line).classLetter);
}

void WriteOpenAirLine(OpenAirState& state, const tnp::Line& line, LineSink& output,
                      Dialogs& dialogs) {
    // A TNP comment is an OpenAir comment; only a line that holds the mark is copied, and read
    // again as the converter sees it.
    if (line.text.find(kTnpCommentMark) == std::string_view::npos) {
        convert(state, line, output, dialogs);
        return;
    }
    std::string text(line.text);
    std::replace(text.begin(), text.end(), kTnpCommentMark, kOpenAirCommentMark);
    convert(state, tnp::readLine(text), output, dialogs);
}

void WriteOpenAirLine(OpenAirState& state, std::string_view line, LineSink& output,
                      Dialogs& dialogs) {
    WriteOpenAirLine(state, tnp::readLine(line), output, dialogs);
}

}  // namespace kestrove
