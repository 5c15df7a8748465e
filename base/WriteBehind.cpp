/*
 * Passes a file's buffers to a writer thread one at a time. busy_ goes up when the caller hands
 * one over and down when the thread has written it, and both sides wait for it on one condition
 * variable.
 */
#include "base/WriteBehind.h"

#include <string_view>
#include <utility>

#include "base/ProcessorPlace.h"

namespace kestrove {

WriteBehind::WriteBehind(FileLayer& disk, std::FILE* file)
    : disk_(disk), file_(file), thread_([this] { run(); }) {}

WriteBehind::~WriteBehind() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

int WriteBehind::write(std::unique_ptr<char[]>& buffer, std::size_t size) {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        if (error_ != 0) return error_;
        pending_ = std::exchange(buffer, std::move(spare_));
        pendingSize_ = size;
        pendingIsOurs_ = std::exchange(handedOurs_, true);
        busy_ = true;
    }
    changed_.notify_all();
    // The second buffer is made only once a file outgrows the first.
    if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
    return 0;
}

int WriteBehind::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    return error_;
}

void WriteBehind::run() {
    const ProcessorPlace place;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || stopping_; });
        // Tested before busy_, so a buffer still pending at destruction is dropped; finish() must
        // come first to keep it.
        if (stopping_) return;
        const std::string_view bytes(pending_.get(), pendingSize_);
        // busy_ stays true while unlocked, which keeps write() off pending_.
        lock.unlock();
        const int error = disk_.write(file_, bytes);
        if (error == 0) disk_.startWriting(file_, written_, bytes.size());
        lock.lock();
        error_ = error;
        written_ += bytes.size();
        // The caller's first buffer is freed instead: its size may be below kBufferSize.
        if (pendingIsOurs_) spare_ = std::move(pending_);
        pending_.reset();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace kestrove
