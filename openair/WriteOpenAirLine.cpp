#include "openair/WriteOpenAirLine.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/TextUtil.h"
#include "model/OpenAirRecords.h"
#include "model/TnpGeometry.h"
#include "openair/OpenAirTables.h"

namespace kestrove {
namespace {

constexpr std::string_view kTypeKeyword = "TYPE";
constexpr std::string_view kClassKeyword = "CLASS";
constexpr std::string_view kBaseKeyword = "BASE";
constexpr std::string_view kTopsKeyword = "TOPS";
constexpr std::string_view kTitleKeyword = "TITLE";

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

std::string_view field(std::string_view text, tnp::Columns where) {
    return columns(text, where.first, where.last);
}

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

// A boundary line that does not reach its last coordinate field, or an arc with no start
// point, is dropped whole, before the header: the header then waits for the next good line.
void writePoint(OpenAirState& state, std::string_view text, LineSink& output) {
    if (field(text, tnp::kPointLongitude).empty()) return;
    writeHeaderIfPending(state, output);
    state.LastPoint.assign(field(text, tnp::kPointPosition));
    (Pieces() << kPointRecord)
        .position(field(text, tnp::kPointLatitude), field(text, tnp::kPointLongitude))
        .writeTo(output);
}

void writeCircle(OpenAirState& state, std::string_view text, LineSink& output) {
    if (field(text, tnp::kCircleLongitude).empty()) return;
    writeHeaderIfPending(state, output);
    (Pieces() << kCentreRecord)
        .position(field(text, tnp::kCircleLatitude), field(text, tnp::kCircleLongitude))
        .writeTo(output);
    output.emit({kRadiusRecord, field(text, tnp::kCircleRadius)});
}

void writeArc(OpenAirState& state, std::string_view direction, std::string_view body,
              LineSink& output) {
    if (field(body, tnp::kArcEndLongitude).empty() || state.LastPoint.empty()) return;
    writeHeaderIfPending(state, output);
    output.emit(direction);
    (Pieces() << kCentreRecord)
        .position(field(body, tnp::kArcCentreLatitude), field(body, tnp::kArcCentreLongitude))
        .writeTo(output);
    Pieces arc;
    arc << kArcRecord;
    arc.position(field(state.LastPoint, tnp::kPositionLatitude),
                 field(state.LastPoint, tnp::kPositionLongitude));
    arc << kArcPointSeparator;
    arc.position(field(body, tnp::kArcEndLatitude), field(body, tnp::kArcEndLongitude));
    arc.writeTo(output);
    // After the line is written: the start point above is a view of the old last point.
    state.LastPoint.assign(field(body, tnp::kArcEndPosition));
}

void writeBoundary(OpenAirState& state, std::string_view text, LineSink& output) {
    if (beginsWith(text, tnp::kPointKeyword)) {
        writePoint(state, text, output);
    } else if (beginsWith(text, tnp::kCircleKeyword)) {
        writeCircle(state, text, output);
    } else if (beginsWith(text, tnp::kClockwiseKeyword)) {
        writeArc(state, kClockwiseRecord, textFrom(text, tnp::kClockwiseBodyColumn), output);
    } else {
        writeArc(state, kAnticlockwiseRecord, textFrom(text, tnp::kAnticlockwiseBodyColumn),
                 output);
    }
}

bool isBoundary(std::string_view text) {
    return beginsWith(text, tnp::kAnticlockwiseKeyword) || beginsWith(text, tnp::kCircleKeyword) ||
           beginsWith(text, tnp::kClockwiseKeyword) || beginsWith(text, tnp::kPointKeyword);
}

void convert(OpenAirState& state, std::string_view text, LineSink& output, Dialogs& dialogs) {
    writeColoursIfDue(state, text, output);
    if (text.empty()) return;
    if (isComment(text)) {
        output.emit(text);
    } else if (beginsWith(text, kTypeKeyword)) {
        LookupType(state, text, dialogs);
    } else if (beginsWith(text, kClassKeyword)) {
        LookupClass(state, text);
    } else if (beginsWith(text, kBaseKeyword)) {
        state.HeaderAL.assign(kBaseRecord).append(textFrom(text, 6));
    } else if (beginsWith(text, kTopsKeyword)) {
        state.HeaderAH.assign(kTopsRecord).append(textFrom(text, 6));
    } else if (beginsWith(text, kTitleKeyword)) {
        state.HeaderAN.assign(kNameRecord).append(textFrom(text, 7));
        state.HeaderPending = true;
    } else if (isBoundary(text)) {
        writeBoundary(state, text, output);
    }
    // Any other line, including one that begins with a blank, is dropped.
}

}  // namespace

std::string FormatLatitude(std::string_view field) {
    return Pieces().latitude(field).joined();
}

std::string FormatLongitude(std::string_view field) {
    return Pieces().longitude(field).joined();
}

void LookupType(OpenAirState& state, std::string_view line, Dialogs& dialogs) {
    // At most four characters decide, compared with as many leading characters of each name.
    const std::string_view value = columns(line, 6, 9);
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

void LookupClass(OpenAirState& state, std::string_view line) {
    const std::string_view letter = columns(line, 7, 7);
    const std::size_t column = letter.empty() ? std::string_view::npos : ClassLetters.find(letter);
    state.ClassColumn = column == std::string_view::npos ? kNoClassColumn : column;
}

void WriteOpenAirLine(OpenAirState& state, std::string_view line, LineSink& output,
                      Dialogs& dialogs) {
    // A TNP comment is an OpenAir comment; only a line that holds the mark is copied.
    if (line.find(kTnpCommentMark) == std::string_view::npos) {
        convert(state, line, output, dialogs);
        return;
    }
    std::string text(line);
    std::replace(text.begin(), text.end(), kTnpCommentMark, kOpenAirCommentMark);
    convert(state, text, output, dialogs);
}

}  // namespace kestrove
