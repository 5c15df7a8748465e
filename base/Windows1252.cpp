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

constexpr char kNoByte = '?';

// The byte of a character in the code page, or kNoByte.
char byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const auto byte = static_cast<unsigned char>(0x80 + i);
        if (windows1252Character(byte) == c) return static_cast<char>(byte);
    }
    return kNoByte;
}

// The character at the front of text, which moves past it; kReplacement for bytes that are
// no UTF-8.
char32_t nextCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    if (length == 0 || length > text.size()) {
        text.remove_prefix(1);
        return kReplacement;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (next >> 6 != 0x2) {
            text.remove_prefix(1);
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    text.remove_prefix(length);
    return c;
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
        const auto byte = static_cast<unsigned char>(c);
        const bool replace =
            controls == ControlBytes::Replace && ((byte < 0x20 && byte != '\t') || undefined(byte));
        appendUtf8(out, replace ? kReplacement : windows1252Character(byte));
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) out += byteOf(nextCharacter(utf8));
    return out;
}

}  // namespace kestrove
