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
    std::string_view Note;  // what the legend adds under the label, when anything
};

// Every class told apart at a glance, also with red-green colour blindness: each pair of
// these, with the home club's and the unknown class's colours, differs by a CIEDE2000 colour
// difference of 11.5 or more, seen normally and through the deuteranopia and protanopia
// simulations of Machado, Oliveira and Fernandes (2009), and each stands out from the land
// and the sea. Class A is red, Class D dark blue, Danger orange and Prohibited nearly black;
// the others stand where they differ most from these and from each other.
inline constexpr std::array<ClassStyle, 14> kClassStyles{{
    {"A", "Class A", {224, 88, 84}, {}},
    {"B", "Class B", {241, 0, 188}, {}},
    {"C", "Class C", {70, 49, 28}, {}},
    {"CTR", "CTA/CTR", {185, 16, 74}, {}},
    {"D", "Class D", {28, 45, 131}, {}},
    {"E", "Class E", {55, 123, 154}, {}},
    {"F", "Class F", {92, 74, 4}, {}},
    {"G", "Class G", {134, 111, 1}, {}},
    {"X",
     "Class X",
     {108, 108, 106},
     "no class given: the Glide Navigator format comments class lines out"},
    {"P", "Prohibited", {61, 1, 42}, {}},
    {"R", "Restricted", {202, 88, 254}, {}},
    {"Q", "Danger", {230, 128, 1}, {}},
    {"GP", "Glider prohibited", {17, 4, 216}, {}},
    {"W", "Wave box", {68, 167, 129}, {}},
}};

// A code the table lacks, and the home club's site and mark.
inline constexpr Colour kUnknownClassColour{111, 141, 142};
inline constexpr Colour kHomeClubColour{25, 89, 112};
// What changed from one master to the next, in colours that red-green colour blindness
// keeps apart (the Okabe-Ito set), each with a line style of its own too: added blue,
// removed vermilion and dashed, changed reddish purple over its old outline dashed in dark
// grey, and the rest in a light grey that keeps out of the way.
inline constexpr Colour kAddedColour{0, 114, 178};
inline constexpr Colour kRemovedColour{213, 94, 0};
inline constexpr Colour kAfterChangeColour{204, 121, 167};
inline constexpr Colour kBeforeChangeColour{70, 70, 70};
inline constexpr Colour kUnchangedColour{175, 175, 175};
// The mark of a record left out as unreadable: black with a white rim, on any colour.
inline constexpr Colour kLeftOutColour{0, 0, 0};

// The colours of the file's own colour block, by class code, over the fixed palette.
using ColourOverrides = std::map<std::string, Colour>;

Colour classColour(std::string_view code, const ColourOverrides& overrides);
// The legend's name of a code: its label, or the code itself for one the table lacks.
std::string classLabel(std::string_view code);
// What the legend says of a code under its label; empty for most.
std::string_view classNote(std::string_view code);
// Where the legend lists a code: the table's order, unknown codes after it.
std::size_t classOrder(std::string_view code);

}  // namespace kestrove
