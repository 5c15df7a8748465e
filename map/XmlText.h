// A text of the files as XML holds it, for the documents the map writes (SVG and KML): decoded
// from the code page once, control bytes replaced, the five special characters escaped.
#pragma once

#include <string>
#include <string_view>

namespace kestrove {

// UTF-8 with &, <, >, " and ' escaped, for an attribute or an element.
std::string xmlEscaped(std::string_view utf8);
// The same for a text in the ANSI code page.
std::string xmlText(std::string_view ansi);

}  // namespace kestrove
