// A file's full buffers written on a thread of its own: copying them into the system, and
// starting the disk's own writing of them, then overlaps the work that fills the next one,
// and the sync at the end finds most of the file on the disk already.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "base/FileLayer.h"

namespace kestrove {

class WriteBehind {
  public:
    // The buffers it gives to fill: each hand-over wakes the thread, and on some machines a
    // wakening costs as much as copying tens of kilobytes, so they are larger than a first
    // buffer need be.
    static constexpr std::size_t kBufferSize = std::size_t{1} << 17;

    // Throws std::system_error when no thread can be started.
    WriteBehind(FileLayer& disk, std::FILE* file);
    // Waits for the write under way; what is still handed over is not written.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Takes the first size bytes of buffer to write after those handed over before, and gives
    // buffer one of kBufferSize bytes to fill next. 0, or the error of an earlier write: once
    // one failed, nothing more is written.
    int write(std::unique_ptr<char[]>& buffer, std::size_t size);
    // Waits until everything handed over is written: 0 or the first error.
    int finish();

  private:
    void run();

    FileLayer& disk_;
    std::FILE* const file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<char[]> pending_;  // the bytes being written, or to be
    std::size_t pendingSize_ = 0;
    std::unique_ptr<char[]> spare_;  // written, and free for the caller
    bool pendingIsOurs_ = false;     // else the caller's first, which may be smaller
    bool handedOurs_ = false;        // the caller fills one of ours
    bool busy_ = false;
    bool stopping_ = false;
    int error_ = 0;
    std::uint64_t written_ = 0;  // the bytes of the file written so far
    std::thread thread_;         // last: started once everything above is ready
};

}  // namespace kestrove
