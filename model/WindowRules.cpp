#include "model/WindowRules.h"

#include <algorithm>

namespace kestrove {
namespace {

std::vector<std::string> degreesDownFrom(int first) {
    std::vector<std::string> items;
    for (int position = 0; position < kLatitudeListLength; ++position)
        items.push_back(std::to_string(first - position));
    return items;
}

}  // namespace

void pairWaveBoxItems(SelectionModel& model) {
    CheckListModel& list = model.waveBoxList;
    std::size_t count = std::min(model.waveBoxes.size(), list.size() / 2);
    for (std::size_t i = 0; i < count; ++i) {
        WaveBoxEntry& box = model.waveBoxes[i];
        std::size_t boundary = 2 * i + 1;
        if (list.item(2 * i).checked) {
            if (!box.Enabled) {
                box.Enabled = true;
                list.setEnabled(boundary, true);
                list.setChecked(boundary, true);
                box.Boundaries = true;
            } else {
                box.Boundaries = list.item(boundary).checked;
            }
        } else {
            // Boundaries keeps its value: it counts only while the box is selected.
            box.Enabled = false;
            list.setChecked(boundary, false);
            list.setEnabled(boundary, false);
        }
    }
}

std::vector<std::string> northLatitudeItems() {
    return degreesDownFrom(59);
}
std::vector<std::string> southLatitudeItems() {
    return degreesDownFrom(58);
}

void applyLatitudePreset(const LatitudePreset& preset, int& northPosition, int& southPosition) {
    northPosition = preset.NorthPosition;
    southPosition = preset.SouthPosition;
}

// Equal positions are a band of one degree (north 59 - p, south 58 - p): only a south
// position smaller than the north one turns the band over.
void southFollowsNorth(int northPosition, int& southPosition) {
    if (southPosition < northPosition) southPosition = northPosition;
}

void northFollowsSouth(int& northPosition, int southPosition) {
    if (southPosition < northPosition) northPosition = southPosition;
}

void chooseHomeClub(SelectionModel& model, int position) {
    model.options.HomeClubIndex = position;
    model.homeClubChoice.selected = position;
}

}  // namespace kestrove
