#include "base/LineSource.h"

#include <algorithm>

#include "base/KestroveError.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace kestrove {
namespace {

constexpr std::size_t kBlock = 64;

#if defined(__SSE2__) || defined(_M_X64)
// One bit for each CR or LF among the sixteen bytes from at, compared at once.
std::uint64_t lineEndsIn16(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i found = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    return static_cast<unsigned>(_mm_movemask_epi8(found));
}
#endif

// One bit for each CR or LF among the count (at most 64) bytes from at, the first byte's
// lowest. Sixteen bytes at a time where the processor has SSE2 (every x86-64 has), a whole
// block without a loop; the few bytes before the end of what is in view go one by one.
std::uint64_t lineEndBits(const char* at, std::size_t count) {
    std::uint64_t bits = 0;
    std::size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
    if (count == kBlock)
        return lineEndsIn16(at) | lineEndsIn16(at + 16) << 16 | lineEndsIn16(at + 32) << 32 |
               lineEndsIn16(at + 48) << 48;
    for (; count - i >= 16; i += 16) bits |= lineEndsIn16(at + i) << i;
#endif
    for (; i < count; ++i)
        if (at[i] == '\n' || at[i] == '\r') bits |= std::uint64_t{1} << i;
    return bits;
}

}  // namespace

bool LineSource::lookFurther() {
    for (;;) {
        if (skipLineFeed_ && begin_ < end_) {
            skipLineFeed_ = false;
            if (data_[begin_] == '\n') ++begin_;
        }
        // The LF of a CR LF at the end of the last block is handed out already.
        if (scanned_ < begin_) scanned_ = begin_;
        while (scanned_ < end_) {
            const std::size_t count = std::min(kBlock, end_ - scanned_);
            blockStart_ = scanned_;
            lineEnds_ = lineEndBits(data_ + scanned_, count);
            scanned_ += count;
            if (lineEnds_ != 0) return true;
        }
        const bool more = refill();
        // The bytes may have moved: they are looked at again from the first not handed out.
        scanned_ = begin_;
        if (!more) return false;
    }
}

bool LineSource::readLine(std::string& line) {
    std::string_view view;
    if (!next(view)) {
        line.clear();
        return false;
    }
    line.assign(view);
    return true;
}

void LineSource::tooLong() const {
    throw KestroveError(path_, "line " + std::to_string(lineNumber_ + 1) +
                                   " is longer than 1 MiB: the file is damaged");
}

bool LineSource::lastLine(std::string_view& line) {
    if (begin_ == end_) return false;
    if (end_ - begin_ > kLongestLine) tooLong();
    line = std::string_view(data_ + begin_, end_ - begin_);
    begin_ = end_;
    skipLineFeed_ = false;
    ++lineNumber_;
    return true;
}

MemoryLineSource::MemoryLineSource(std::string text, std::filesystem::path name)
    : LineSource(std::move(name)), text_(std::move(text)) {
    data_ = text_.data();
    end_ = text_.size();
}

}  // namespace kestrove
