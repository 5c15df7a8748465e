/*
 * Carries choices from the window's lists into the entries and options, and answers by position
 * what is chosen. The answers read the entries, so ticks in the LoA and RAA lists count only after
 * takeListStates.
 */
#include "model/SelectionModel.h"

#include <algorithm>

namespace kestrove {

void clearLists(SelectionModel& model) {
    model.waveBoxes.clear();
    model.loas.clear();
    model.raas.clear();
    model.GlidingClubs.clear();
    model.waveBoxList.clear();
    model.loaList.clear();
    model.raaList.clear();
    model.homeClubChoice.selected = 0;
}

std::vector<std::string_view> homeClubItems(const SelectionModel& model) {
    std::vector<std::string_view> items{kNoHomeClub};
    // These views point into the strings of GlidingClubs, so changing that vector can leave them
    // dangling.
    items.insert(items.end(), model.GlidingClubs.begin(), model.GlidingClubs.end());
    return items;
}

void takeListStates(SelectionModel& model) {
    // Entries beyond the shorter of the two keep their Enabled value.
    std::size_t loaCount = std::min(model.loas.size(), model.loaList.size());
    for (std::size_t i = 0; i < loaCount; ++i)
        model.loas[i].Enabled = model.loaList.item(i).checked;
    std::size_t raaCount = std::min(model.raas.size(), model.raaList.size());
    for (std::size_t i = 0; i < raaCount; ++i)
        model.raas[i].Enabled = model.raaList.item(i).checked;
}

WaveBoxChoice waveBoxChoice(const SelectionModel& model, std::size_t index) {
    if (index >= model.waveBoxes.size()) return {};
    const WaveBoxEntry& box = model.waveBoxes[index];
    return {box.Enabled, box.Boundaries};
}

bool loaChosen(const SelectionModel& model, std::size_t index) {
    // Past the end the entry type's own default answers: false here, true for an RAAEntry.
    return index < model.loas.size() ? model.loas[index].Enabled : LoAEntry{}.Enabled;
}

bool raaChosen(const SelectionModel& model, std::size_t index) {
    return index < model.raas.size() ? model.raas[index].Enabled : RAAEntry{}.Enabled;
}

void takeHomeClub(SelectionModel& model) {
    int index = model.options.HomeClubIndex;
    // With three clubs, index 3 names GlidingClubs[2]; 0, 4 or a negative index leaves HomeClub
    // empty.
    bool named = index > 0 && index <= static_cast<int>(model.GlidingClubs.size());
    model.options.HomeClub = named ? model.GlidingClubs[index - 1] : std::string();
}

}  // namespace kestrove
