#include "openair/WriteOpenAirLine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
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
// Comments up to this long are changed on the stack.
constexpr std::size_t kShortComment = 256;

// One OpenAir line of coordinates, made in place and handed to the sink whole. However short
// or long its fields, a coordinate takes at most its degree digits and eight bytes more, so the
// longest line, an arc's DB line, fits with room to spare.
class MadeLine {
  public:
    MadeLine& operator<<(std::string_view piece) {
        copyBytes(bytes_ + size_, piece.data(), piece.size());
        size_ += piece.size();
        return *this;
    }
    // Degrees, minutes and seconds from the columns of a field, then its hemisphere letter.
    template <std::size_t kDegreeDigits>
    MadeLine& coordinate(std::string_view field) {
        constexpr std::size_t kMinutes = 2 + kDegreeDigits;
        // Every position the TNP reading accepts has its field whole: byte by byte then.
        if (field.size() == kMinutes + 3) {
            char* at = bytes_ + size_;
            const char* digits = field.data() + 1;
            for (std::size_t i = 0; i < kDegreeDigits; ++i) at[i] = digits[i];
            at += kDegreeDigits;
            digits += kDegreeDigits;
            at[0] = kFieldSeparator.front();
            at[1] = digits[0];
            at[2] = digits[1];
            at[3] = kFieldSeparator.front();
            at[4] = digits[2];
            at[5] = digits[3];
            at[6] = kHemisphereSeparator.front();
            at[7] = field.front();
            size_ += kDegreeDigits + 8;
            return *this;
        }
        return *this << columns(field, 2, kMinutes - 1) << kFieldSeparator
                     << columns(field, kMinutes, kMinutes + 1) << kFieldSeparator
                     << columns(field, kMinutes + 2, kMinutes + 3) << kHemisphereSeparator
                     << columns(field, 1, 1);
    }
    MadeLine& latitude(std::string_view field) { return coordinate<2>(field); }
    MadeLine& longitude(std::string_view field) { return coordinate<3>(field); }
    MadeLine& position(std::string_view latitudeField, std::string_view longitudeField) {
        latitude(latitudeField) << kLatitudeLongitudeSeparator;
        return longitude(longitudeField);
    }
    std::string_view text() const { return {bytes_, size_}; }
    void writeTo(LineSink& output) const { output.emit(text()); }

  private:
    char bytes_[64];
    std::size_t size_ = 0;
};
static_assert(kArcRecord.size() + 2 * (2 + 8 + kLatitudeLongitudeSeparator.size() + 3 + 8) +
                      kArcPointSeparator.size() <=
                  64,
              "an arc's DB line fits a made line");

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

void writePoint(const tnp::Line& line, OpenAirLastPoint& last, LineSink& output) {
    assignText(last.latitude, line.point.latitude);
    assignText(last.longitude, line.point.longitude);
    (MadeLine() << kPointRecord)
        .position(line.point.latitude, line.point.longitude)
        .writeTo(output);
}

void writeCircle(const tnp::Line& line, LineSink& output) {
    (MadeLine() << kCentreRecord)
        .position(line.centre.latitude, line.centre.longitude)
        .writeTo(output);
    output.emit({kRadiusRecord, line.radius});
}

void writeArc(const tnp::Line& line, OpenAirLastPoint& last, LineSink& output) {
    output.emit(line.kind == tnp::LineKind::Clockwise ? kClockwiseRecord : kAnticlockwiseRecord);
    (MadeLine() << kCentreRecord)
        .position(line.centre.latitude, line.centre.longitude)
        .writeTo(output);
    MadeLine arc;
    arc << kArcRecord;
    arc.position(last.latitude, last.longitude);
    arc << kArcPointSeparator;
    arc.position(line.end.latitude, line.end.longitude);
    arc.writeTo(output);
    // After the line is written: the start point above is a view of the old last point.
    assignText(last.latitude, line.end.latitude);
    assignText(last.longitude, line.end.longitude);
}

// A boundary line whose fields cannot be read, or an arc with no start point, is dropped
// whole, before the header: the header then waits for the next good line. The run never hands
// the converter such a line: the record reader leaves its record out.
void writeBoundary(OpenAirState& state, const tnp::Line& line, LineSink& output) {
    if (!line.readable() || (tnp::isArc(line.kind) && state.LastPoint.latitude.empty())) return;
    writeHeaderIfPending(state, output);
    writeOpenAirBoundary(line, state.LastPoint, output);
}

// record and text into the header line to, which keeps its room: each is set for every record,
// mostly to a text as long as before, as FL065 after FL195.
void setHeaderLine(std::string& to, std::string_view record, std::string_view text) {
    if (!to.starts_with(record)) {
        to.assign(record).append(text);
    } else if (to.size() == record.size() + text.size()) {
        copyBytes(to.data() + record.size(), text.data(), text.size());
    } else {
        to.resize(record.size());
        to.append(text);
    }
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
            setHeaderLine(state.HeaderAL, kBaseRecord, headerText(line));
            break;
        case tnp::LineKind::Tops:
            setHeaderLine(state.HeaderAH, kTopsRecord, headerText(line));
            break;
        case tnp::LineKind::Title:
            setHeaderLine(state.HeaderAN, kNameRecord, headerText(line));
            state.HeaderPending = true;
            break;
        case tnp::LineKind::Point:
        case tnp::LineKind::Circle:
        case tnp::LineKind::Clockwise:
        case tnp::LineKind::Anticlockwise:
            writeBoundary(state, line, output);
            break;
        default:
            // Any other line, including one that begins with a blank, is dropped.
            break;
    }
}

}  // namespace

void writeOpenAirBoundary(const tnp::Line& line, OpenAirLastPoint& last, LineSink& output) {
    switch (line.kind) {
        case tnp::LineKind::Point:
            writePoint(line, last, output);
            break;
        case tnp::LineKind::Circle:
            writeCircle(line, output);
            break;
        case tnp::LineKind::Clockwise:
        case tnp::LineKind::Anticlockwise:
            writeArc(line, last, output);
            break;
        default:
            break;
    }
}

std::string FormatLatitude(std::string_view field) {
    return std::string(MadeLine().latitude(field).text());
}

std::string FormatLongitude(std::string_view field) {
    return std::string(MadeLine().longitude(field).text());
}

namespace {

// At most four characters decide, after any blanks.
std::string_view deciding(std::string_view value) {
    const std::size_t blanks = value.find_first_not_of(" \t");
    return blanks == std::string_view::npos ? std::string_view() : value.substr(blanks, 4);
}

}  // namespace

std::optional<std::size_t> typeRowOf(std::string_view value) {
    value = deciding(value);
    // Every TYPE line asks this: the value's few bytes are compared as one word with each name's
    // first bytes, made small once.
    static const std::array<std::uint64_t, kTypeCount> kNameWords = [] {
        std::array<std::uint64_t, kTypeCount> words{};
        for (std::size_t row = 0; row < kTypeCount; ++row)
            words[row] = lowerAsciiWord(leadingWord(TnpTypeNames[row].substr(0, 4)));
        return words;
    }();
    const std::uint64_t valueWord = lowerAsciiWord(leadingWord(value));
    const std::uint64_t used =
        value.size() >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * value.size())) - 1;
    for (std::size_t row = 0; row < kTypeCount; ++row) {
        if (std::endian::native == std::endian::little
                ? TnpTypeNames[row].size() >= value.size() && (kNameWords[row] & used) == valueWord
                : beginsWith(TnpTypeNames[row], value))
            return row;
    }
    return std::nullopt;
}

void lookupTypeValue(OpenAirState& state, std::string_view value, Dialogs& dialogs) {
    if (std::optional<std::size_t> row = typeRowOf(value)) {
        state.TypeRow = *row;
        return;
    }
    // The value comes from the file: a control byte in it is shown, not sent to the screen.
    dialogs.showMessage(std::string(CouldNotFindMessage) + visible(deciding(value)));
    state.TypeRow = kFirstTypeRow;
}

std::size_t classColumn(char letter) {
    // A loop rather than a search call: every CLASS line asks this.
    if (letter != 0)
        for (std::size_t column = 0; column < ClassLetters.size(); ++column)
            if (ClassLetters[column] == letter) return column;
    return kNoClassColumn;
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
    // A boundary line that reads holds its keywords and fields only: no mark to look for.
    if ((tnp::isBoundary(line.kind) && line.readable()) ||
        line.text.find(kTnpCommentMark) == std::string_view::npos) {
        convert(state, line, output, dialogs);
        return;
    }
    // A TNP comment is an OpenAir comment; only a line that holds the mark is copied, and read
    // again as the converter sees it. A comment stays one, and is written at once.
    auto markChanged = [](char c) { return c == kTnpCommentMark ? kOpenAirCommentMark : c; };
    if (line.kind == tnp::LineKind::Comment && line.text.size() <= kShortComment) {
        char text[kShortComment];
        std::transform(line.text.begin(), line.text.end(), text, markChanged);
        output.emit(std::string_view(text, line.text.size()));
        return;
    }
    std::string text(line.text);
    std::transform(text.begin(), text.end(), text.begin(), markChanged);
    convert(state, tnp::readLine(text), output, dialogs);
}

void WriteOpenAirLine(OpenAirState& state, std::string_view line, LineSink& output,
                      Dialogs& dialogs) {
    WriteOpenAirLine(state, tnp::readLine(line), output, dialogs);
}

}  // namespace kestrove
