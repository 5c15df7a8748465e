#include "openair/WriteOpenAirLine.h"

#include <algorithm>
#include <initializer_list>

#include "engine/TextUtil.h"
#include "openair/OpenAirTables.h"

namespace kestrove {
namespace {

constexpr std::string_view kTypeKeyword = "TYPE";
constexpr std::string_view kClassKeyword = "CLASS";
constexpr std::string_view kBaseKeyword = "BASE";
constexpr std::string_view kTopsKeyword = "TOPS";
constexpr std::string_view kTitleKeyword = "TITLE";
constexpr std::string_view kAntiKeyword = "ANTI";
constexpr std::string_view kCircleKeyword = "CIRCLE";
constexpr std::string_view kClockKeyword = "CLOCK";
constexpr std::string_view kPointKeyword = "POINT";

constexpr std::string_view kClassRecord = "AC ";
constexpr std::string_view kNameRecord = "AN ";
constexpr std::string_view kBaseRecord = "AL ";
constexpr std::string_view kTopsRecord = "AH ";
constexpr std::string_view kPointRecord = "DP ";
constexpr std::string_view kCentreRecord = "V X=";
constexpr std::string_view kClockwiseRecord = "V D=+";
constexpr std::string_view kAnticlockwiseRecord = "V D=-";
constexpr std::string_view kArcRecord = "DB ";
constexpr std::string_view kRadiusRecord = "DC ";
constexpr std::string_view kArcPointSeparator = ", ";

// Where the arc body starts: after "CLOCKWISE " or "ANTI-CLOCKWISE ".
constexpr std::size_t kClockwiseBodyColumn = 11;
constexpr std::size_t kAnticlockwiseBodyColumn = 16;

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

std::string withCommentMarks(std::string_view line) {
    std::string text(line);
    std::replace(text.begin(), text.end(), '#', '*');
    return text;
}

bool isComment(std::string_view text) {
    return !text.empty() && text.front() == '*';
}

void writeColoursIfDue(OpenAirState& state, std::string_view text, TextWriter& output) {
    if (!state.ColourMode || state.ColoursWritten || text.empty() || isComment(text)) return;
    for (const std::string& colourLine : state.ColourLines) output.writeLine(colourLine);
    state.ColoursWritten = true;
}

// A CLASS line without a class letter is classed like class X, inside the table.
std::string_view headerCode(const OpenAirState& state) {
    const std::size_t column = state.ClassColumn < kClassCount ? state.ClassColumn : kClassXColumn;
    return state.ClassMap[state.TypeRow][column];
}

void writeHeaderIfPending(OpenAirState& state, TextWriter& output) {
    if (!state.HeaderPending) return;
    state.HeaderPending = false;
    output.writeLine(joined({kClassRecord, headerCode(state)}));
    output.writeLine(state.HeaderAN);
    output.writeLine(state.HeaderAL);
    output.writeLine(state.HeaderAH);
}

std::string position(std::string_view latitude, std::string_view longitude) {
    return joined({FormatLatitude(latitude), " ", FormatLongitude(longitude)});
}

// A boundary line that does not reach its last coordinate field, or an arc with no start
// point, is dropped whole, before the header: the header then waits for the next good line.
void writePoint(OpenAirState& state, std::string_view text, TextWriter& output) {
    if (columns(text, 15, 22).empty()) return;
    writeHeaderIfPending(state, output);
    state.LastPoint = std::string(columns(text, 7, 22));
    output.writeLine(joined({kPointRecord, position(columns(text, 7, 13), columns(text, 15, 22))}));
}

void writeCircle(OpenAirState& state, std::string_view text, TextWriter& output) {
    if (columns(text, 36, 43).empty()) return;
    writeHeaderIfPending(state, output);
    output.writeLine(
        joined({kCentreRecord, position(columns(text, 28, 34), columns(text, 36, 43))}));
    output.writeLine(joined({kRadiusRecord, columns(text, 15, 19)}));
}

void writeArc(OpenAirState& state, std::string_view direction, std::string_view body,
              TextWriter& output) {
    if (columns(body, 49, 56).empty() || state.LastPoint.empty()) return;
    writeHeaderIfPending(state, output);
    output.writeLine(direction);
    output.writeLine(
        joined({kCentreRecord, position(columns(body, 21, 27), columns(body, 29, 36))}));
    const std::string start =
        position(columns(state.LastPoint, 1, 7), columns(state.LastPoint, 9, 16));
    const std::string end = position(columns(body, 41, 47), columns(body, 49, 56));
    output.writeLine(joined({kArcRecord, start, kArcPointSeparator, end}));
    state.LastPoint = std::string(columns(body, 41, 56));
}

void writeBoundary(OpenAirState& state, std::string_view text, TextWriter& output) {
    if (beginsWith(text, kPointKeyword)) {
        writePoint(state, text, output);
    } else if (beginsWith(text, kCircleKeyword)) {
        writeCircle(state, text, output);
    } else if (beginsWith(text, kClockKeyword)) {
        writeArc(state, kClockwiseRecord, textFrom(text, kClockwiseBodyColumn), output);
    } else {
        writeArc(state, kAnticlockwiseRecord, textFrom(text, kAnticlockwiseBodyColumn), output);
    }
}

bool isBoundary(std::string_view text) {
    return beginsWith(text, kAntiKeyword) || beginsWith(text, kCircleKeyword) ||
           beginsWith(text, kClockKeyword) || beginsWith(text, kPointKeyword);
}

}  // namespace

std::string FormatLatitude(std::string_view field) {
    return joined({columns(field, 2, 3), ":", columns(field, 4, 5), ":", columns(field, 6, 7), " ",
                   columns(field, 1, 1)});
}

std::string FormatLongitude(std::string_view field) {
    return joined({columns(field, 2, 4), ":", columns(field, 5, 6), ":", columns(field, 7, 8), " ",
                   columns(field, 1, 1)});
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
    dialogs.showMessage(joined({CouldNotFindMessage, value}));
    state.TypeRow = kFirstTypeRow;
}

void LookupClass(OpenAirState& state, std::string_view line) {
    const std::string_view letter = columns(line, 7, 7);
    const std::size_t column = letter.empty() ? std::string_view::npos : ClassLetters.find(letter);
    state.ClassColumn = column == std::string_view::npos ? kNoClassColumn : column;
}

void WriteOpenAirLine(OpenAirState& state, std::string_view line, TextWriter& output,
                      Dialogs& dialogs) {
    const std::string text = withCommentMarks(line);
    writeColoursIfDue(state, text, output);
    if (text.empty()) return;
    if (isComment(text)) {
        output.writeLine(text);
    } else if (beginsWith(text, kTypeKeyword)) {
        LookupType(state, text, dialogs);
    } else if (beginsWith(text, kClassKeyword)) {
        LookupClass(state, text);
    } else if (beginsWith(text, kBaseKeyword)) {
        state.HeaderAL = joined({kBaseRecord, textFrom(text, 6)});
    } else if (beginsWith(text, kTopsKeyword)) {
        state.HeaderAH = joined({kTopsRecord, textFrom(text, 6)});
    } else if (beginsWith(text, kTitleKeyword)) {
        state.HeaderAN = joined({kNameRecord, textFrom(text, 7)});
        state.HeaderPending = true;
    } else if (isBoundary(text)) {
        writeBoundary(state, text, output);
    }
    // Any other line, including one that begins with a blank, is dropped.
}

}  // namespace kestrove
