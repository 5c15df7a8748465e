// The colours and legend names of the map: one per OpenAir class code that the common
// mappings give, in the order the legend lists them, and those of the marked groups.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kestrove {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

struct ClassStyle {
    std::string_view Code;
    std::string_view Label;
    Colour Rgb;
};

// Reds for what a glider must stay out of, blues and greens for what it may enter with a
// clearance or a call, greys for the rest.
inline constexpr std::array<ClassStyle, 14> kClassStyles{{
    {"A", "Class A", {200, 0, 0}},
    {"B", "Class B", {220, 60, 0}},
    {"C", "Class C", {230, 110, 0}},
    {"CTR", "CTA/CTR", {190, 0, 60}},
    {"D", "Class D", {0, 70, 220}},
    {"E", "Class E", {0, 150, 170}},
    {"F", "Class F", {110, 110, 0}},
    {"G", "Class G", {190, 150, 0}},
    {"X", "Class X", {110, 110, 110}},
    {"P", "Prohibited", {120, 0, 0}},
    {"R", "Restricted", {170, 0, 110}},
    {"Q", "Danger", {230, 0, 140}},
    {"GP", "Glider prohibited", {90, 0, 150}},
    {"W", "Wave box", {0, 140, 60}},
}};

inline constexpr Colour kUnknownClassColour{80, 80, 80};
inline constexpr Colour kWaveBoxColour{0, 140, 60};
inline constexpr Colour kHomeClubColour{0, 110, 0};
// What changed from one master to the next: added green, removed red, changed orange over
// its old outline in dark grey, and the rest in a light grey that keeps out of the way.
inline constexpr Colour kAddedColour{0, 150, 60};
inline constexpr Colour kRemovedColour{200, 0, 0};
inline constexpr Colour kAfterChangeColour{230, 120, 0};
inline constexpr Colour kBeforeChangeColour{70, 70, 70};
inline constexpr Colour kUnchangedColour{175, 175, 175};

// The colours of the file's own colour block, by class code, over the fixed palette.
using ColourOverrides = std::map<std::string, Colour>;

Colour classColour(std::string_view code, const ColourOverrides& overrides);
// The legend's name of a code: its label, or the code itself for one the table lacks.
std::string classLabel(std::string_view code);
// Where the legend lists a code: the table's order, unknown codes after it.
std::size_t classOrder(std::string_view code);

}  // namespace kestrove
