/*
 * Decodes Windows-1252 bytes to Unicode characters and writes them as UTF-8. For a whole text,
 * each byte goes either to U+FFFD or through the single-byte lookup, and the encoder appends the
 * result.
 */
#include "base/Windows1252.h"

#include <array>
#include <cstdint>

namespace kestrove {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// 0x80-0x9F, where Windows-1252 differs from Latin-1; 0 where the code page defines nothing.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool undefined(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 && kHighControls[byte - 0x80] == 0;
}

// Three bytes are the most needed, since no character passed in lies above U+FFFD. The euro sign,
// 0x20AC, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t windows1252Character(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t mapped = kHighControls[byte - 0x80];
    return mapped ? mapped : byte;
}

std::string windows1252ToUtf8(std::string_view bytes, ControlBytes controls) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // Where plain char is signed, 0x80 is negative and would pass the test for control
        // characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        // Line feed and carriage return are replaced too.
        const bool replace =
            controls == ControlBytes::Replace && ((byte < 0x20 && byte != '\t') || undefined(byte));
        appendUtf8(out, replace ? kReplacement : windows1252Character(byte));
    }
    return out;
}

}  // namespace kestrove
