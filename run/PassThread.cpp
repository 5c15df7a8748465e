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

#include "base/ProcessorPlace.h"
#include "base/TextUtil.h"
#include "tnp/LineReader.h"

namespace kestrove {
namespace {

// A few blocks of this size go round, few enough that memory stays what one record takes.
// A thread that waits for the other is woken only when two of them are ready for it: each
// wakening costs as much as reading many lines. The others let the thread that was not
// waiting go on while the woken one catches up; eight were faster than four, more no faster.
constexpr std::size_t kBlockSize = std::size_t{1} << 15;
constexpr std::size_t kBlockCount = 8;
constexpr std::size_t kWakeAt = 2;

enum class Event : std::uint8_t { Line, Tag };

// Before the bytes of each line or tag in a block; eight bytes, as a line's own are hardly
// three times as many and every byte crosses from one processor's cache to the other's. A
// line's number is told as the step from the number before, a far step by the number itself
// in eight bytes after the head.
struct EventHead {
    std::uint32_t size;
    Event event;
    std::uint8_t kind;  // the line's LineKind or the Tag
    std::uint16_t step;
};
constexpr std::uint16_t kFarStep = 0xFFFF;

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
        : handover_(handover), master_(master) {
        use(handover.takeFree());
    }

    using ReadLineSink::emit;
    // Inline, and the usual case in a few moves: every line of the master file passes here.
    void emitRead(std::string_view text, tnp::LineKind kind) override {
        const std::size_t number = master_.lineNumber();
        const std::size_t step = number - number_;
        if (step < kFarStep &&
            sizeof(EventHead) + text.size() <= static_cast<std::size_t>(end_ - at_)) {
            const EventHead made{static_cast<std::uint32_t>(text.size()), Event::Line,
                                 static_cast<std::uint8_t>(kind), static_cast<std::uint16_t>(step)};
            std::memcpy(at_, &made, sizeof made);
            copyBytes(at_ + sizeof made, text.data(), text.size());
            at_ += sizeof made + text.size();
            number_ = number;
            return;
        }
        put(Event::Line, static_cast<std::uint8_t>(kind), number, text);
    }
    void emitPieces(std::span<const std::string_view> pieces) override {
        std::size_t size = 0;
        for (std::string_view piece : pieces) size += piece.size();
        const std::size_t number = master_.lineNumber();
        char* at = room(number, size);
        const char* const text = at;
        for (std::string_view piece : pieces) {
            copyBytes(at, piece.data(), piece.size());
            at += piece.size();
        }
        head(Event::Line, static_cast<std::uint8_t>(tnp::kindOf({text, size})), number, size);
    }
    void tagLine(Tag kind, std::string_view line) override {
        put(Event::Tag, static_cast<std::uint8_t>(kind), number_, line);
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
    // Out of line, so that the usual case of emitRead saves no registers for the rest.
    [[gnu::noinline]] void put(Event event, std::uint8_t kind, std::size_t number,
                               std::string_view text) {
        copyBytes(room(number, text.size()), text.data(), text.size());
        head(event, kind, number, text.size());
    }
    // Where the text of an event of this number and size goes, in this block or the next.
    char* room(std::size_t number, std::size_t size) {
        far_ = number - number_ >= kFarStep;
        const std::size_t needed = sizeof(EventHead) + (far_ ? sizeof number : 0) + size;
        if (needed > static_cast<std::size_t>(end_ - at_)) {
            if (at_ != block_->bytes.data()) {
                passOn();
                use(handover_.takeFree());
            }
            // A line longer than a block has one of its own.
            if (needed > block_->bytes.size()) {
                block_->bytes.resize(needed);
                use(block_);
            }
        }
        return at_ + needed - size;
    }
    void head(Event event, std::uint8_t kind, std::size_t number, std::size_t size) {
        const auto step = static_cast<std::uint16_t>(far_ ? kFarStep : number - number_);
        const EventHead made{static_cast<std::uint32_t>(size), event, kind, step};
        std::memcpy(at_, &made, sizeof made);
        at_ += sizeof made;
        if (far_) {
            std::memcpy(at_, &number, sizeof number);
            at_ += sizeof number;
        }
        at_ += size;
        number_ = number;
    }
    void use(Block* block) {
        block_ = block;
        at_ = block->bytes.data();
        end_ = at_ + block->bytes.size();
    }
    void passOn() {
        block_->used = static_cast<std::size_t>(at_ - block_->bytes.data());
        handover_.giveFull(block_);
    }
    void passLast() {
        block_->last = true;
        passOn();
    }

    Handover& handover_;
    const LineSource& master_;
    Block* block_ = nullptr;
    char* at_ = nullptr;      // the block's first free byte
    char* end_ = nullptr;     // one past its last
    std::size_t number_ = 0;  // of the last event
    bool far_ = false;        // the event being put is a far step from it
};

// Hands the reader what one block holds; whether it was the pass's last.
bool replay(const Block& block, std::size_t& number, tnp::RecordReader& reader) {
    const char* at = block.bytes.data();
    const char* const end = at + block.used;
    while (at < end) {
        EventHead head;
        std::memcpy(&head, at, sizeof head);
        at += sizeof head;
        if (head.step == kFarStep) {
            std::memcpy(&number, at, sizeof number);
            at += sizeof number;
        } else {
            number += head.step;
        }
        const std::string_view text(at, head.size);
        at += head.size;
        if (head.event == Event::Line)
            reader.emitNumbered(text, static_cast<tnp::LineKind>(head.kind), number);
        else
            reader.tagLine(static_cast<Tag>(head.kind), text);
    }
    return block.last;
}

void runPass(const SelectionModel& model, LineSource& master, const ScanProgress* scan,
             Handover& handover) {
    const ProcessorPlace place;
    try {
        BlockWriter writer(handover, master);
        try {
            writer.finish(RunFilterPass(model, master, writer, &writer, scan));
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

PassEnd runPassBeside(const SelectionModel& model, LineSource& master, tnp::RecordReader& reader,
                      const ScanProgress* scan) {
    Handover handover;
    std::thread pass;
    try {
        pass = std::thread(runPass, std::cref(model), std::ref(master), scan, std::ref(handover));
    } catch (const std::system_error&) {
        // No thread to be had: the same pass in line.
        return RunFilterPass(model, master, reader, &reader, scan);
    }
    PassJoin join(handover, pass);
    const ProcessorPlace place;
    std::size_t number = 0;
    for (;;) {
        Block* block = handover.takeFull();
        if (replay(*block, number, reader)) {
            if (block->error) std::rethrow_exception(block->error);
            return block->end;
        }
        handover.giveFree(block);
    }
}

}  // namespace kestrove
