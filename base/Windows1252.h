// The one decoding of the files' texts, which are bytes in the ANSI code page, Windows-1252:
// for a picture written as UTF-8, for the window, and for an output in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kestrove {

// A byte as Windows decodes it: the five bytes the code page leaves undefined become the C1
// control characters of the same value.
char32_t windows1252Character(unsigned char byte);

enum class ControlBytes {
    Keep,     // every byte as its character
    Replace,  // control characters other than TAB, and the undefined bytes, as U+FFFD, for XML
};

// Each byte as its Windows-1252 character in UTF-8.
std::string windows1252ToUtf8(std::string_view bytes, ControlBytes controls = ControlBytes::Keep);

}  // namespace kestrove
