// The texts of the files are bytes in the ANSI code page, Windows-1252; a picture written
// as UTF-8 decodes them here.
#pragma once

#include <string>
#include <string_view>

namespace kestrove {

// Each byte as its Windows-1252 character in UTF-8; the five bytes the code page leaves
// undefined, and the control characters XML cannot hold, become U+FFFD.
std::string windows1252ToUtf8(std::string_view bytes);

}  // namespace kestrove
