#include "engine/ScanProgress.h"

namespace kestrove {

WaveBoxChoice waveBoxChoice(const SelectionModel& model, std::size_t index) {
    if (index >= model.waveBoxes.size()) return {};
    const WaveBoxEntry& box = model.waveBoxes[index];
    return {box.Enabled, box.Boundaries};
}

bool loaChosen(const SelectionModel& model, std::size_t index) {
    return index < model.loas.size() ? model.loas[index].Enabled : LoAEntry{}.Enabled;
}

bool raaChosen(const SelectionModel& model, std::size_t index) {
    return index < model.raas.size() ? model.raas[index].Enabled : RAAEntry{}.Enabled;
}

void ScanProgress::homeClubFound() {
    change([this] { homeClubFound_ = true; });
}

void ScanProgress::finish() {
    change([this] { finished_ = true; });
}

WaveBoxChoice ScanProgress::waveBox(std::size_t index) const {
    return readOnce([&] { return model_.waveBoxes.size() > index; },
                    [&] { return waveBoxChoice(model_, index); });
}

bool ScanProgress::loa(std::size_t index) const {
    return readOnce([&] { return model_.loas.size() > index; },
                    [&] { return loaChosen(model_, index); });
}

bool ScanProgress::raa(std::size_t index) const {
    return readOnce([&] { return model_.raas.size() > index; },
                    [&] { return raaChosen(model_, index); });
}

bool ScanProgress::homeClubListed() const {
    return readOnce([&] { return homeClubFound_; }, [&] { return homeClubFound_; });
}

}  // namespace kestrove
