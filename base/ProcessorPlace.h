// A processor of its own for each busy thread of a run, for as long as the thread works. A
// run's threads hand work to each other all the time; left to the system, on the machine
// measured, they took a fifth longer than kept each on a processor of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace kestrove {

// Processors only where this many may be had: a run has four busy threads, and the rest of the
// machine keeps one to spare.
inline constexpr std::size_t kLeastProcessors = 5;

// The processor for a busy thread that runs on current now: current when no other holds it,
// else the next one free after it in allowed's order; none when fewer than kLeastProcessors
// are allowed, or when every one is held.
std::optional<int> chooseProcessor(std::span<const int> allowed, std::span<const int> held,
                                   int current);

// Keeps the calling thread on a processor no other place holds, chosen by chooseProcessor
// among those the process was first allowed, until it is destroyed; then the thread may run
// where it could before. Where that cannot be had, the thread runs wherever the system puts it;
// a thread kept by a place already is left as it is.
class ProcessorPlace {
  public:
    ProcessorPlace();
    ~ProcessorPlace();
    ProcessorPlace(const ProcessorPlace&) = delete;
    ProcessorPlace& operator=(const ProcessorPlace&) = delete;

    // The processor the thread is kept on; none when it is not kept.
    std::optional<int> processor() const { return processor_; }

  private:
    std::optional<int> processor_;
    std::vector<int> before_;
};

}  // namespace kestrove
