// How far a scan of the master file that runs beside the filter pass has built the entry
// lists. The pass asks for an entry only once the scan has listed it, or has read the whole
// file without: what it reads is then what it would read after a scan at start-up.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "model/SelectionModel.h"

namespace kestrove {

// The pass reads the entries as waveBoxChoice() and the others read them. A scan gives an
// LoA's and a radio advisory area's entry the state of its list item, so the entries read so
// before OK takes the lists over.
class ScanProgress {
  public:
    explicit ScanProgress(const SelectionModel& model) : model_(model) {}

    // The scan's side. Every change to the entry lists is made by change, under the lock,
    // so that a list never moves while the pass reads it.
    template <typename Change>
    void change(Change&& change) {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            change();
        }
        listed_.notify_all();
    }
    // A club whose name is the saved home club's has been listed.
    void homeClubFound();
    // The scan has ended, read through or not: nothing more will be listed.
    void finish();

    // The pass's side: each waits for as long as the scan may still list what it asks for.
    WaveBoxChoice waveBox(std::size_t index) const;
    bool loa(std::size_t index) const;
    bool raa(std::size_t index) const;
    // Whether the master file lists a club of the saved home club's name: a run's home club
    // is that club, or none when there is no such club.
    bool homeClubListed() const;

  private:
    template <typename Ready, typename Read>
    auto readOnce(Ready ready, Read read) const {
        std::unique_lock<std::mutex> hold(mutex_);
        listed_.wait(hold, [&] { return finished_ || ready(); });
        return read();
    }

    const SelectionModel& model_;
    mutable std::mutex mutex_;
    mutable std::condition_variable listed_;
    bool homeClubFound_ = false;
    bool finished_ = false;
};

}  // namespace kestrove
