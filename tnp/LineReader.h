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

// The first bytes of a keyword as a little-endian word, capitals made small, and the mask of
// the bytes it has.
struct KeywordWord {
    std::uint64_t word = 0, used = 0;
};
consteval KeywordWord keywordWord(std::string_view text) {
    KeywordWord made;
    for (std::size_t i = 0; i < text.size() && i < 8; ++i) {
        const char c = text[i];
        const auto small = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
        made.word |= std::uint64_t{small} << (8 * i);
        made.used |= std::uint64_t{0xFF} << (8 * i);
    }
    return made;
}

// The kinds of line a keyword tells, by the keyword's first letter: no letter begins more
// than three. An empty place matches any line and tells Other, which is what a line is that
// matched none before it.
struct KeywordKind {
    LineKind kind = LineKind::Other;
    KeywordWord keyword;
};
using KindsByLetter = std::array<std::array<KeywordKind, 3>, 26>;
consteval KindsByLetter kindsByLetter() {
    const KeywordKind keywords[] = {
        {LineKind::Type, keywordWord(kTypeKeyword)},
        {LineKind::Tops, keywordWord(kTopsKeyword)},
        {LineKind::Title, keywordWord(kTitleKeyword)},
        {LineKind::Class, keywordWord(kClassKeyword)},
        {LineKind::Circle, keywordWord(kCircleKeyword)},
        {LineKind::Clockwise, keywordWord(kClockwiseStart)},
        {LineKind::Base, keywordWord(kBaseKeyword)},
        {LineKind::Point, keywordWord(kPointKeyword)},
        {LineKind::Anticlockwise, keywordWord(kAnticlockwiseStart)},
        {LineKind::Include, keywordWord(kIncludePrefix)},
    };
    KindsByLetter made{};
    for (const KeywordKind& keyword : keywords) {
        for (KeywordKind& place : made[(keyword.keyword.word & 0xFF) - 'a']) {
            if (place.kind == LineKind::Other) {
                place = keyword;
                break;
            }
        }
    }
    return made;
}
inline constexpr KindsByLetter kKindsByLetter = kindsByLetter();

// The same for any line, byte by byte, where the processor does not order a word's bytes so.
LineKind kindOfLineByBytes(std::string_view line);

}  // namespace detail

inline LineKind kindOf(std::string_view line) {
    if constexpr (std::endian::native == std::endian::little) {
        if (line.empty()) return LineKind::Empty;
        const std::uint64_t lowered = lowerAsciiWord(leadingWord(line));
        const auto first = static_cast<unsigned char>(lowered & 0xFF);
        if (first == '#') return LineKind::Comment;
        static constexpr detail::KeywordWord kEnd = detail::keywordWord(kEndLine);
        if (line.size() == kEndLine.size() && lowered == kEnd.word) return LineKind::End;
        const unsigned letter = first - unsigned{'a'};
        if (letter >= detail::kKindsByLetter.size()) return LineKind::Other;
        for (const detail::KeywordKind& candidate : detail::kKindsByLetter[letter])
            if ((lowered & candidate.keyword.used) == candidate.keyword.word) return candidate.kind;
        return LineKind::Other;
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
std::string_view keywordOf(LineKind kind);

// A TNP position from its two fields: N513000 (N or S, degrees, minutes, seconds) and
// W0010000 (E or W, three digits of degrees). False unless every digit is in its place,
// minutes and seconds below 60, within 90 and 180 degrees.
bool readPosition(std::string_view latitude, std::string_view longitude, Position& position);

// A radius in nautical miles: a positive decimal number, digits with at most one point.
bool readRadius(std::string_view text, double& nauticalMiles);

// A height as BASE and TOPS give it: SFC or GND, nnnnALT or nnnnAMSL, nnnnAGL, FLnnn, UNL or
// UNLTD, in any case, with blanks around it and between the number and its unit.
bool readHeight(std::string_view text, Height& height);

}  // namespace kestrove::tnp
