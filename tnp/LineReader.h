// The one reading of a TNP line: its kind by the keyword it begins with, and its fields found
// by their keywords and blanks, in any spacing and any letter case of the keywords.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/LineSink.h"
#include "base/TextUtil.h"
#include "tnp/Keywords.h"
#include "tnp/Line.h"

namespace kestrove::tnp {

// What a line is, by its first characters compared ignoring case: TYPE, CLASS, BASE, TOPS and
// TITLE, the boundary keywords POINT, CIRCLE, CLOCK(WISE) and ANTI(-CLOCKWISE), INCLUDE=, a
// comment, or END as the whole line. Inline: the record reader asks it of every line.
namespace detail {

// The kinds of line a keyword tells, each in a place of its own found from the keyword's
// second and third letters: those of no two keywords give the same place, so that a line is
// compared with one keyword only, whichever it begins with. An empty place matches any line
// and tells Other.
struct KeywordKind {
    LineKind kind = LineKind::Other;
    ShortKeyword keyword{""};
};
inline constexpr std::size_t kKeywordPlaces = 64;
// The place of a line, or of a keyword, from its first eight bytes as leadingWord gives them.
constexpr std::size_t keywordPlace(std::uint64_t leading) {
    const std::uint64_t second = ((leading >> 8) & 0xFF) | 0x20;
    const std::uint64_t third = ((leading >> 16) & 0xFF) | 0x20;
    return static_cast<std::size_t>((second ^ (third << 1)) & (kKeywordPlaces - 1));
}
using KindsByPlace = std::array<KeywordKind, kKeywordPlaces>;
consteval KindsByPlace kindsByPlace() {
    const KeywordKind keywords[] = {
        {LineKind::Type, ShortKeyword(kTypeKeyword)},
        {LineKind::Tops, ShortKeyword(kTopsKeyword)},
        {LineKind::Title, ShortKeyword(kTitleKeyword)},
        {LineKind::Class, ShortKeyword(kClassKeyword)},
        {LineKind::Circle, ShortKeyword(kCircleKeyword)},
        {LineKind::Clockwise, ShortKeyword(kClockwiseStart)},
        {LineKind::Base, ShortKeyword(kBaseKeyword)},
        {LineKind::Point, ShortKeyword(kPointKeyword)},
        {LineKind::Anticlockwise, ShortKeyword(kAnticlockwiseStart)},
        {LineKind::Include, ShortKeyword(kIncludePrefix)},
    };
    KindsByPlace made{};
    for (const KeywordKind& keyword : keywords) {
        KeywordKind& place = made[keywordPlace(keyword.keyword.word())];
        // Two keywords in one place: the build stops here, not a line later.
        if (place.kind != LineKind::Other) throw "two keywords share a place";
        place = keyword;
    }
    return made;
}
inline constexpr KindsByPlace kKindsByPlace = kindsByPlace();

// The same for any line, byte by byte, where the processor does not order a word's bytes so.
LineKind kindOfLineByBytes(std::string_view line);

}  // namespace detail

inline LineKind kindOf(std::string_view line) {
    if constexpr (std::endian::native == std::endian::little) {
        if (line.empty()) return LineKind::Empty;
        if (line.front() == '#') return LineKind::Comment;
        const std::uint64_t leading = leadingWord(line);
        static constexpr ShortKeyword kEnd{kEndLine};
        if (line.size() == kEndLine.size() && kEnd.matches(leading)) return LineKind::End;
        const detail::KeywordKind& candidate = detail::kKindsByPlace[detail::keywordPlace(leading)];
        return candidate.keyword.matches(leading) ? candidate.kind : LineKind::Other;
    }
    return detail::kindOfLineByBytes(line);
}

// The line with its fields read; a field that cannot be read sets the fault.
Line readLine(std::string_view text);
// The same into a line that is reused, as the record reader does for every line it keeps,
// of the kind kindOf gave.
void readLine(std::string_view text, LineKind kind, Line& line);

// A line sink that can take a line's kind from a sender that has read it already, so that
// the line is not read twice.
class ReadLineSink : public LineSink {
  public:
    using LineSink::emit;
    void emit(std::string_view text) override { emitRead(text, kindOf(text)); }
    virtual void emitRead(std::string_view text, LineKind kind) = 0;
};

// The fault of a line that is not readable, as a message says it after "FILE:LINE: ".
std::string describeFault(const Line& line);

// The keyword a kind of line begins with, as messages name it.
constexpr std::string_view keywordOf(LineKind kind) {
    switch (kind) {
        case LineKind::Include:
            return kIncludePrefix.substr(0, kIncludePrefix.size() - 1);
        case LineKind::Title:
            return kTitleKeyword;
        case LineKind::Type:
            return kTypeKeyword;
        case LineKind::Class:
            return kClassKeyword;
        case LineKind::Base:
            return kBaseKeyword;
        case LineKind::Tops:
            return kTopsKeyword;
        case LineKind::Point:
            return kPointKeyword;
        case LineKind::Circle:
            return kCircleKeyword;
        case LineKind::Clockwise:
            return kClockwiseKeyword;
        case LineKind::Anticlockwise:
            return kAnticlockwiseKeyword;
        case LineKind::End:
            return kEndLine;
        default:
            return {};
    }
}

// A TNP position from its two fields: N513000 (N or S, degrees, minutes, seconds) and
// W0010000 (E or W, three digits of degrees). False unless every digit is in its place,
// minutes and seconds below 60, within 90 and 180 degrees.
bool readPosition(std::string_view latitude, std::string_view longitude, Position& position);

// A latitude field alone, as a LIMIT line gives the extent of its block: N524500.
bool readLatitude(std::string_view field, std::int32_t& seconds);

// A radius in nautical miles: a positive decimal number, digits with at most one point.
bool readRadius(std::string_view text, double& nauticalMiles);

// A height as BASE and TOPS give it: SFC or GND, nnnnALT or nnnnAMSL, nnnnAGL, FLnnn, UNL or
// UNLTD, in any case, with blanks around it and between the number and its unit.
bool readHeight(std::string_view text, Height& height);

}  // namespace kestrove::tnp
