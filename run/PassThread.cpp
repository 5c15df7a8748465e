#include "run/PassThread.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "base/TextUtil.h"
#include "tnp/LineReader.h"

namespace kestrove {
namespace {

// A few blocks of this size go round, few enough that memory stays what one record takes.
// A thread that waits for the other is woken only when half of them are ready for it: each
// wakening costs as much as reading many lines.
constexpr std::size_t kBlockSize = std::size_t{1} << 15;
constexpr std::size_t kBlockCount = 4;
constexpr std::size_t kWakeAt = kBlockCount / 2;

enum class Event : std::uint8_t { Line, Tag };

// Before the bytes of each line or tag in a block.
struct EventHead {
    Event event;
    std::uint8_t kind;  // the line's LineKind or the Tag
    std::uint32_t size;
    std::size_t number;  // the line's in the master file
};

struct Block {
    std::vector<char> bytes = std::vector<char>(kBlockSize);
    std::size_t used = 0;
    // The pass's last block: how it ended, or what it threw.
    bool last = false;
    PassEnd end = PassEnd::EndOfFile;
    std::exception_ptr error;
};

// Thrown on the pass's thread when the reader's side has given up, to end the pass there.
struct ReaderGaveUp {};

// The blocks between the two threads: the pass fills free ones, the reader empties full ones.
class Handover {
  public:
    Handover() {
        for (Block& block : blocks_) free_.push_back(&block);
    }

    Block* takeFree() {
        std::unique_lock lock(mutex_);
        if (free_.empty()) {
            passWaits_ = true;
            freeGiven_.wait(lock, [this] { return gaveUp_ || free_.size() >= kWakeAt; });
            passWaits_ = false;
        }
        if (gaveUp_) throw ReaderGaveUp{};
        Block* block = free_.back();
        free_.pop_back();
        return block;
    }
    void giveFull(Block* block) {
        std::unique_lock lock(mutex_);
        full_.push_back(block);
        const bool wake = readerWaits_ && (full_.size() >= kWakeAt || block->last);
        lock.unlock();
        if (wake) fullGiven_.notify_one();
    }
    Block* takeFull() {
        std::unique_lock lock(mutex_);
        if (full_.empty()) {
            readerWaits_ = true;
            fullGiven_.wait(lock, [this] {
                return full_.size() >= kWakeAt || (!full_.empty() && full_.back()->last);
            });
            readerWaits_ = false;
        }
        Block* block = full_.front();
        full_.pop_front();
        return block;
    }
    void giveFree(Block* block) {
        std::unique_lock lock(mutex_);
        block->used = 0;
        free_.push_back(block);
        const bool wake = passWaits_ && free_.size() >= kWakeAt;
        lock.unlock();
        if (wake) freeGiven_.notify_one();
    }
    // The reader's side stops taking blocks: the pass ends at its next block.
    void giveUp() {
        {
            std::lock_guard lock(mutex_);
            gaveUp_ = true;
        }
        freeGiven_.notify_one();
    }

  private:
    std::mutex mutex_;
    std::condition_variable freeGiven_, fullGiven_;
    std::array<Block, kBlockCount> blocks_;
    std::vector<Block*> free_;
    std::deque<Block*> full_;  // in the order filled
    bool passWaits_ = false, readerWaits_ = false;
    bool gaveUp_ = false;
};

// What the pass writes to and tells its tags to, on the pass's thread.
class BlockWriter : public tnp::ReadLineSink, public TagListener {
  public:
    BlockWriter(Handover& handover, const LineSource& master)
        : handover_(handover), master_(master), block_(handover.takeFree()) {}

    using ReadLineSink::emit;
    void emitRead(std::string_view text, tnp::LineKind kind) override {
        put(Event::Line, static_cast<std::uint8_t>(kind), master_.lineNumber(), text);
    }
    void emitPieces(std::span<const std::string_view> pieces) override {
        std::size_t size = 0;
        for (std::string_view piece : pieces) size += piece.size();
        char* at = room(size);
        const char* text = at + sizeof(EventHead);
        for (std::string_view piece : pieces) {
            copyBytes(at + sizeof(EventHead), piece.data(), piece.size());
            at += piece.size();
        }
        const std::string_view line(text, size);
        head(Event::Line, static_cast<std::uint8_t>(tnp::kindOf(line)), master_.lineNumber(), size);
    }
    void tagLine(Tag kind, std::string_view line) override {
        put(Event::Tag, static_cast<std::uint8_t>(kind), 0, line);
    }

    void finish(PassEnd end) {
        block_->end = end;
        passLast();
    }
    void fail(std::exception_ptr error) {
        block_->error = std::move(error);
        passLast();
    }

  private:
    // Inline, with the copy's own few moves: every line of the master file passes here.
    void put(Event event, std::uint8_t kind, std::size_t number, std::string_view text) {
        copyBytes(room(text.size()) + sizeof(EventHead), text.data(), text.size());
        head(event, kind, number, text.size());
    }
    // Where the event of a text of this size goes, in this block or the next.
    char* room(std::size_t size) {
        const std::size_t needed = sizeof(EventHead) + size;
        if (block_->used + needed > block_->bytes.size()) {
            if (block_->used > 0) {
                handover_.giveFull(block_);
                block_ = handover_.takeFree();
            }
            // A line longer than a block has one of its own.
            if (needed > block_->bytes.size()) block_->bytes.resize(needed);
        }
        return block_->bytes.data() + block_->used;
    }
    void head(Event event, std::uint8_t kind, std::size_t number, std::size_t size) {
        const EventHead made{event, kind, static_cast<std::uint32_t>(size), number};
        std::memcpy(block_->bytes.data() + block_->used, &made, sizeof made);
        block_->used += sizeof made + size;
    }
    void passLast() {
        block_->last = true;
        handover_.giveFull(block_);
    }

    Handover& handover_;
    const LineSource& master_;
    Block* block_;
};

// Hands the reader what one block holds; whether it was the pass's last.
bool replay(const Block& block, tnp::RecordReader& reader) {
    const char* at = block.bytes.data();
    const char* const end = at + block.used;
    while (at < end) {
        EventHead head;
        std::memcpy(&head, at, sizeof head);
        const std::string_view text(at + sizeof head, head.size);
        at += sizeof head + head.size;
        if (head.event == Event::Line)
            reader.emitNumbered(text, static_cast<tnp::LineKind>(head.kind), head.number);
        else
            reader.tagLine(static_cast<Tag>(head.kind), text);
    }
    return block.last;
}

void runPass(const SelectionModel& model, LineSource& master, Handover& handover) {
    try {
        BlockWriter writer(handover, master);
        try {
            writer.finish(RunFilterPass(model, master, writer, &writer));
        } catch (const ReaderGaveUp&) {
            throw;
        } catch (...) {
            writer.fail(std::current_exception());
        }
    } catch (const ReaderGaveUp&) {
        // The reader's side threw: it tells its own error.
    }
}

// Ends the pass's thread however the reader's side leaves.
class PassJoin {
  public:
    PassJoin(Handover& handover, std::thread& thread) : handover_(handover), thread_(thread) {}
    ~PassJoin() {
        handover_.giveUp();
        thread_.join();
    }

  private:
    Handover& handover_;
    std::thread& thread_;
};

}  // namespace

PassEnd runPassBeside(const SelectionModel& model, LineSource& master, tnp::RecordReader& reader) {
    Handover handover;
    std::thread pass;
    try {
        pass = std::thread(runPass, std::cref(model), std::ref(master), std::ref(handover));
    } catch (const std::system_error&) {
        // No thread to be had: the same pass in line.
        return RunFilterPass(model, master, reader, &reader);
    }
    PassJoin join(handover, pass);
    for (;;) {
        Block* block = handover.takeFull();
        if (replay(*block, reader)) {
            if (block->error) std::rethrow_exception(block->error);
            return block->end;
        }
        handover.giveFree(block);
    }
}

}  // namespace kestrove
