/*
 * Makes a text fit for XML in two steps, decoding it to UTF-8 and then escaping the characters
 * that markup uses.
 */
#include "map/XmlText.h"

#include "base/Windows1252.h"

namespace kestrove {

std::string xmlEscaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character are all above 127
    // and match no case.
    for (char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string xmlText(std::string_view ansi) {
    return xmlEscaped(windows1252ToUtf8(ansi, ControlBytes::Replace));
}

}  // namespace kestrove
