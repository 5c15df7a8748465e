// The rules the options window applies to the selection model, kept free of any toolkit so
// that the window only forwards its events here and shows the result.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/SelectionModel.h"

namespace kestrove {

// Brings every wave box's entry and its pair of items (2i: the box, 2i + 1: its boundary
// slices) in line after the user toggled any item of the wave box list.
void pairWaveBoxItems(SelectionModel& model);

// Each latitude list holds nine whole degrees: the northern one "59" down to "51", the
// southern one "58" down to "50", so one position stands for a one-degree band.
inline constexpr int kLatitudeListLength = 9;
std::vector<std::string> northLatitudeItems();
std::vector<std::string> southLatitudeItems();

// A preset button: where it stands in its panel (its height draws the band it keeps) and the
// list positions it selects.
struct LatitudePreset {
    std::string_view Name;
    std::string_view Caption;
    int Left, Top, Width, Height;
    int NorthPosition;
    int SouthPosition;
};

inline constexpr std::array<LatitudePreset, 6> kLatitudePresets{{
    {"PresetAll", "A L L", 96, 104, 17, 126, 0, 8},
    {"PresetN23", "N 2 / 3", 128, 104, 17, 84, 0, 6},
    {"PresetM23", "M 2 / 3", 152, 125, 17, 84, 3, 7},
    {"PresetS23", "S 2 / 3", 176, 146, 17, 84, 5, 8},
    {"PresetN12", "N 1 / 2", 208, 104, 17, 63, 0, 5},
    {"PresetS12", "S 1 / 2", 208, 168, 17, 63, 6, 8},
}};

// Sets the north position first, then the south one; every preset is consistent by itself.
void applyLatitudePreset(const LatitudePreset& preset, int& northPosition, int& southPosition);

// The user moved one latitude list: the other follows when the band would turn over. The list
// the user moved is passed by value, as the rule never changes it.
void southFollowsNorth(int northPosition, int& southPosition);
void northFollowsSouth(int& northPosition, int southPosition);

// Position 0 is "<None Selected>"; position k the k-th gliding club.
void chooseHomeClub(SelectionModel& model, int position);

}  // namespace kestrove
