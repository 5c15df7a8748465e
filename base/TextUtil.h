// Small text helpers shared by every reader of the system's line-based files.
// Columns are counted from 1, as the file formats describe them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrove {

// Longest text taken "from a column on" unless a rule says otherwise.
inline constexpr std::size_t kTextFromLimit = 99;

inline char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal lengths assumed. Inline: the filter pass asks this of every line some thirty times.
inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

// True when the first characters of line equal text, ignoring the case of ASCII letters.
inline bool beginsWith(std::string_view line, std::string_view text) {
    return line.size() >= text.size() && sameIgnoringCase(line.substr(0, text.size()), text);
}

// Whole-string comparison ignoring the case of ASCII letters.
inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sameIgnoringCase(a, b);
}

// The characters from column on, at most maxLength of them; empty past the end.
std::string_view textFrom(std::string_view line, std::size_t column,
                          std::size_t maxLength = kTextFromLimit);

// Columns first..last inclusive; shorter where the line ends inside, never padded.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last);

// Reads a whole decimal integer as the platform's string-to-integer conversion does:
// leading blanks, an optional sign, then digits and nothing else. Returns false when the
// text is not such a number or does not fit.
bool parseInteger(std::string_view text, int& value);

// The conversion error's wording, naming the text that would not convert.
std::string notAnIntegerMessage(std::string_view text);

}  // namespace kestrove
