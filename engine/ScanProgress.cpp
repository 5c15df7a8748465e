/*
 * The pass's questions block until the scan has listed the entry asked for or has ended, then read
 * under the lock that changes take. Without finish() a question about an unlisted entry would wait
 * for ever.
 */
#include "engine/ScanProgress.h"

namespace kestrove {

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
    // False comes back only after finish().
    return readOnce([&] { return homeClubFound_; }, [&] { return homeClubFound_; });
}

}  // namespace kestrove
