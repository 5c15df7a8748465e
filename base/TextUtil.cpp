/*
 * Parses integers strictly and builds the text of messages. The message helpers pass the text they
 * show through visible(), which copies it byte by byte and spells out the control bytes.
 */
#include "base/TextUtil.h"

#include <charconv>
#include <limits>

namespace kestrove {

bool parseInteger(std::string_view text, int& value) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    std::string_view number = text.substr(start);
    // from_chars takes a minus sign but no plus, so one plus is dropped first.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    if (number.empty() || number.front() == '+') return false;
    long long parsed = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // The number must reach the end of the text: "12 " stops at the blank and is refused.
    if (error != std::errc() || end != number.data() + number.size()) return false;
    // Parsed wider than int, so 2147483648 arrives whole and is refused here; value is left
    // untouched.
    if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(parsed);
    return true;
}

std::string loweredAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = lowerAscii(c);
    return result;
}

std::string quotedText(std::string_view text) {
    return "\"" + visible(text) + "\"";
}

std::string visible(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that bytes from 0x80 up do not count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            shown += "\\0";
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            // The high four bits, then the low four: 0x7F gives 7 and 15, shown as \x7F.
            shown += kHexDigits[byte >> 4];
            shown += kHexDigits[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string findingLine(std::string_view file, std::size_t line, bool error,
                        std::string_view text) {
    std::string made(file);
    if (line > 0) made += ":" + std::to_string(line);
    made += error ? ": error: " : ": warning: ";
    return made + visible(text);
}

std::string notAnIntegerMessage(std::string_view text) {
    return "'" + visible(text) + "' is not a valid integer value";
}

}  // namespace kestrove
