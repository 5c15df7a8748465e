// Small text helpers shared by every reader of the system's line-based files.
// Columns are counted from 1, as the file formats describe them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kestrove {

// The end of every line the program writes.
inline constexpr std::string_view kLineEnd = "\r\n";

// Longest text taken "from a column on" unless a rule says otherwise.
inline constexpr std::size_t kTextFromLimit = 99;

// Without a branch: every reader asks this of the bytes of almost every line.
inline char lowerAscii(char c) {
    const bool upper = static_cast<unsigned char>(c - 'A') < 26u;
    return static_cast<char>(c | (upper << 5));
}

// Moves of a fixed size, from the front and from the back, that may overlap: they cover any
// length from kSize to twice that without a loop. Inline, with the size known when compiled,
// so that each is a few loads and stores.
template <std::size_t kSize>
inline void copyFrontAndBack(char* to, const char* from, std::size_t count) {
    char head[kSize], tail[kSize];
    std::memcpy(head, from, kSize);
    std::memcpy(tail, from + count - kSize, kSize);
    std::memcpy(to, head, kSize);
    std::memcpy(to + count - kSize, tail, kSize);
}

// Copies count bytes, as std::memcpy does. Inline, without a call or a loop for up to 32
// bytes, the length of most lines of a master file: the writers and the record reader copy
// every line. Kept this small on purpose: with a case more, the compiler makes it a call.
inline void copyBytes(char* to, const char* from, std::size_t count) {
    if (count >= 16 && count <= 32)
        copyFrontAndBack<16>(to, from, count);
    else if (count >= 8 && count < 16)
        copyFrontAndBack<8>(to, from, count);
    else if (count >= 4 && count < 8)
        copyFrontAndBack<4>(to, from, count);
    else if (count > 32)
        std::memcpy(to, from, count);
    else
        for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
}

// to = from, as std::string::assign does. A text of the same length as before, as a value
// taken again and again mostly is, is copied in place without the general way's tests.
inline void assignText(std::string& to, std::string_view from) {
    if (to.size() == from.size()) {
        if (to.data() != from.data()) copyBytes(to.data(), from.data(), from.size());
    } else {
        to.assign(from);
    }
}

// The text with its ASCII capitals made small, for sorting and searching ignoring case.
std::string loweredAscii(std::string_view text);

// Eight bytes with their ASCII capitals made small, all at once: a byte from 'A' to 'Z' gains
// 0x20, every other byte stays as it is.
inline std::uint64_t lowerAsciiWord(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    const std::uint64_t low = word & ~kHighs;
    const std::uint64_t fromA = low + (0x80u - 'A') * kOnes;      // high bit set from 'A' on
    const std::uint64_t pastZ = low + (0x80u - 'Z' - 1) * kOnes;  // high bit set past 'Z'
    const std::uint64_t capitals = (fromA ^ pastZ) & ~word & kHighs;
    return word | (capitals >> 2);
}

// Equal lengths assumed. Eight bytes at a time, inline: the readers ask this of almost every
// line, mostly with short constant texts.
inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t wordA, wordB;
        std::memcpy(&wordA, a.data() + i, 8);
        std::memcpy(&wordB, b.data() + i, 8);
        if (lowerAsciiWord(wordA) != lowerAsciiWord(wordB)) return false;
    }
    for (; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

// True when the first characters of line equal text, ignoring the case of ASCII letters.
inline bool beginsWith(std::string_view line, std::string_view text) {
    return line.size() >= text.size() && sameIgnoringCase(line.substr(0, text.size()), text);
}

// The first eight bytes of text as a little-endian word, a shorter text made up with zeros,
// which no keyword has. Without a loop or a call: a few loads that may overlap. For processors
// that order a word's bytes so.
inline std::uint64_t leadingWord(std::string_view text) {
    const char* at = text.data();
    const std::size_t size = text.size();
    std::uint64_t word = 0;
    if (size >= 8) {
        std::memcpy(&word, at, 8);
    } else if (size >= 4) {
        std::uint32_t low, high;
        std::memcpy(&low, at, 4);
        std::memcpy(&high, at + size - 4, 4);
        word = low | std::uint64_t{high} << (8 * (size - 4));
    } else if (size > 0) {
        auto byte = [at](std::size_t i) {
            return std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
        };
        word = byte(0) | byte(size / 2) | byte(size - 1);
    }
    return word;
}

// A keyword of at most eight bytes made into one word at compile time, its capitals small, so
// that a test asked of nearly every line costs one load and a few operations. Where the keyword
// has a letter, the line's byte with 0x20 set must equal it, which only the letter in either
// case does; its other bytes must equal the keyword's.
class ShortKeyword {
  public:
    consteval explicit ShortKeyword(std::string_view text) : text_(text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            const auto small = static_cast<unsigned char>(letter ? c | 0x20 : c);
            word_ |= std::uint64_t{small} << (8 * i);
            used_ |= std::uint64_t{0xFF} << (8 * i);
            if (letter) letters_ |= std::uint64_t{0x20} << (8 * i);
        }
    }

    // beginsWith(line, text), the same answer faster.
    bool begins(std::string_view line) const {
        if constexpr (std::endian::native == std::endian::little) return matches(leadingWord(line));
        return beginsWith(line, text_);
    }
    // Whether a line's first eight bytes, as leadingWord gives them, begin with the keyword.
    bool matches(std::uint64_t leading) const { return ((leading | letters_) & used_) == word_; }

    constexpr std::uint64_t word() const { return word_; }
    constexpr std::uint64_t used() const { return used_; }
    constexpr std::string_view text() const { return text_; }

  private:
    std::string_view text_;
    std::uint64_t word_ = 0;
    std::uint64_t used_ = 0;
    std::uint64_t letters_ = 0;
};

// The first eight bytes of a line with their capitals made small, loaded once, so that each
// of several keywords is then tested with one comparison.
class LoweredStart {
  public:
    explicit LoweredStart(std::string_view line) : line_(line) {
        if (std::endian::native == std::endian::little && line.size() >= 8) {
            std::uint64_t word;
            std::memcpy(&word, line.data(), 8);
            word_ = lowerAsciiWord(word);
            whole_ = true;
        }
    }
    bool begins(const ShortKeyword& keyword) const {
        return whole_ ? (word_ & keyword.used()) == keyword.word() : keyword.begins(line_);
    }

  private:
    std::string_view line_;
    std::uint64_t word_ = 0;
    bool whole_ = false;
};

// Whole-string comparison ignoring the case of ASCII letters.
inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sameIgnoringCase(a, b);
}

// The characters from column on, at most maxLength of them; empty past the end. Inline, as
// columns() is: the filter pass takes fields of its tag lines so, for every block.
inline std::string_view textFrom(std::string_view line, std::size_t column,
                                 std::size_t maxLength = kTextFromLimit) {
    if (column == 0 || column > line.size()) return {};
    return line.substr(column - 1, maxLength);
}

// Columns first..last inclusive; shorter where the line ends inside, never padded.
inline std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
    if (last < first) return {};
    return textFrom(line, first, last - first + 1);
}

// Reads a whole decimal integer as the platform's string-to-integer conversion does:
// leading blanks, an optional sign, then digits and nothing else. Returns false when the
// text is not such a number or does not fit.
bool parseInteger(std::string_view text, int& value);

// Text from a file as a message shows it: a control byte, which would garble a terminal or
// cut a message short, is written out visibly (\0, \x1B); every other byte stays.
std::string visible(std::string_view text);
// The same between double quotes, as a message quotes a name or a field: "N51O129".
std::string quotedText(std::string_view text);

// The conversion error's wording, naming the text that would not convert.
std::string notAnIntegerMessage(std::string_view text);

// A finding as a compiler writes one, so that an editor can jump to it:
// "FILE:LINE: error: TEXT", without ":LINE" for line 0; the text shown visibly.
std::string findingLine(std::string_view file, std::size_t line, bool error, std::string_view text);

}  // namespace kestrove
