/*
 * Binds threads to processors, one each, through a list of held processors that the whole process
 * shares under a mutex. A ProcessorPlace takes a free one, notes where its thread could run
 * before, then binds the thread. If a step fails, the place keeps no processor and its destructor
 * does nothing.
 */
#include "base/ProcessorPlace.h"

#include <algorithm>
#include <mutex>

#include "base/PlatformFile.h"

namespace kestrove {
namespace {

// The processors the process may use, read once, before any thread of it was kept anywhere,
// and those the places hold.
class Processors {
  public:
    std::optional<int> take(int current) {
        std::lock_guard hold(mutex_);
        if (!read_) {
            allowed_ = allowedProcessors();
            read_ = true;
        }
        std::optional<int> chosen = chooseProcessor(allowed_, held_, current);
        if (chosen) held_.push_back(*chosen);
        return chosen;
    }
    void give(int processor) {
        std::lock_guard hold(mutex_);
        // The processor must still be in the list, as erasing at end() is undefined.
        held_.erase(std::find(held_.begin(), held_.end(), processor));
    }

  private:
    std::mutex mutex_;
    bool read_ = false;
    std::vector<int> allowed_;
    std::vector<int> held_;
};

thread_local bool placed = false;

Processors& processors() {
    static Processors all;
    return all;
}

}  // namespace

std::optional<int> chooseProcessor(std::span<const int> allowed, std::span<const int> held,
                                   int current) {
    if (allowed.size() < kLeastProcessors) return std::nullopt;
    auto isHeld = [&](int processor) {
        return std::find(held.begin(), held.end(), processor) != held.end();
    };
    const auto at = std::find(allowed.begin(), allowed.end(), current);
    const std::size_t start =
        at == allowed.end() ? 0 : static_cast<std::size_t>(at - allowed.begin());
    for (std::size_t step = 0; step < allowed.size(); ++step) {
        // With 0, 2, 4, 6, 8 allowed and 6 both current and held, start is 3 and step 1 gives 8;
        // were 8 held too, step 2 would wrap round to 0.
        const int processor = allowed[(start + step) % allowed.size()];
        if (!isHeld(processor)) return processor;
    }
    return std::nullopt;
}

ProcessorPlace::ProcessorPlace() {
    // A thread kept on a processor already stays there.
    if (placed) return;
    const std::optional<int> chosen = processors().take(currentProcessor());
    if (!chosen) return;
    before_ = allowedProcessors();
    if (before_.empty() || !keepOnProcessors({*chosen})) {
        processors().give(*chosen);
        return;
    }
    processor_ = chosen;
    placed = true;
}

ProcessorPlace::~ProcessorPlace() {
    if (!processor_) return;
    placed = false;
    // The thread is unbound before its processor is given back, so that no other place takes it
    // while this thread is still tied to it.
    keepOnProcessors(before_);
    processors().give(*processor_);
}

}  // namespace kestrove
