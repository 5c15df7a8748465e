/*
 * Looks up class codes in kClassStyles by exact text and gives each caller a fallback for a code
 * the table lacks.
 */
#include "map/Palette.h"

namespace kestrove {
namespace {

const ClassStyle* styleOf(std::string_view code) {
    for (const ClassStyle& style : kClassStyles)
        if (style.Code == code) return &style;
    return nullptr;
}

}  // namespace

Colour classColour(std::string_view code, const ColourOverrides& overrides) {
    // The file's own colour wins, even for a code the table lacks.
    if (auto found = overrides.find(std::string(code)); found != overrides.end())
        return found->second;
    const ClassStyle* style = styleOf(code);
    return style ? style->Rgb : kUnknownClassColour;
}

std::string classLabel(std::string_view code) {
    const ClassStyle* style = styleOf(code);
    if (style) return std::string(style->Label);
    // An empty code would leave a blank legend name.
    return code.empty() ? std::string("No class") : std::string(code);
}

std::string_view classNote(std::string_view code) {
    const ClassStyle* style = styleOf(code);
    return style ? style->Note : std::string_view();
}

std::size_t classOrder(std::string_view code) {
    const ClassStyle* style = styleOf(code);
    // The entry's distance from the table's start: A gives 0, CTR 3, and an unknown code 14.
    return style ? static_cast<std::size_t>(style - kClassStyles.data()) : kClassStyles.size();
}

}  // namespace kestrove
