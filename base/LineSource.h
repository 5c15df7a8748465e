// Where the readers take their lines from: a file (TextReader) or text already in memory,
// both split here the same way. A line comes without its line end; CR LF, LF and a lone CR
// each end a line, and the bytes are handed out as they are.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace kestrove {

class LineSource {
  public:
    virtual ~LineSource() = default;

    // The next line, valid until the next call; false at the end. Inline: the scan and the
    // filter pass ask for every line of the master file.
    bool next(std::string_view& line) {
        for (;;) {
            if (skipLineFeed_ && begin_ < end_) {
                skipLineFeed_ = false;
                if (data_[begin_] == '\n') ++begin_;
            }
            const char* start = data_ + begin_;
            const char* stop = data_ + end_;
            const char* lineEnd = findLineEnd(start, stop);
            if (lineEnd != stop) {
                line = std::string_view(start, static_cast<std::size_t>(lineEnd - start));
                if (line.size() > kLongestLine) tooLong();
                // The LF of a CR LF is passed over at once unless the bytes in view end between
                // the two.
                const char* after = lineEnd + 1;
                if (*lineEnd == '\r') {
                    if (after == stop)
                        skipLineFeed_ = true;
                    else if (*after == '\n')
                        ++after;
                }
                begin_ = static_cast<std::size_t>(after - data_);
                ++lineNumber_;
                return true;
            }
            if (!refill()) return lastLine(line);
        }
    }

    // No line of a real file comes near this: a longer one is damage (a file of zero bytes,
    // say), and holding it whole would cost memory without end.
    static constexpr std::size_t kLongestLine = std::size_t{1} << 20;

    // Number of the line last read, counted from 1.
    std::size_t lineNumber() const { return lineNumber_; }
    // The name that messages give the source.
    const std::filesystem::path& path() const { return path_; }

    // The next line, copied; false at the end.
    bool readLine(std::string& line);

  protected:
    explicit LineSource(std::filesystem::path path) : path_(std::move(path)) {}

    // Called when the bytes from begin_ to end_ hold no line end: moves them or adds to them
    // so that more of the line is in view. False when the source has nothing more.
    virtual bool refill() { return false; }

    // Throws the error for the line being read, which is longer than kLongestLine.
    [[noreturn]] void tooLong() const;

    std::filesystem::path path_;
    const char* data_ = nullptr;
    std::size_t begin_ = 0;  // the first byte not yet handed out
    std::size_t end_ = 0;    // one past the last byte in view
    std::size_t lineNumber_ = 0;

  private:
    // The first CR or LF from at on, or end. Lines are short, so many bytes are tested at a
    // time rather than calling out for each line end: sixteen where the processor has SSE2
    // (every x86-64 has), else eight in a word.
    static const char* findLineEnd(const char* at, const char* end) {
#if defined(__SSE2__) || defined(_M_X64)
        const __m128i lineFeeds = _mm_set1_epi8('\n'), returns = _mm_set1_epi8('\r');
        for (; end - at >= 16; at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const int found = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeeds), _mm_cmpeq_epi8(bytes, returns)));
            if (found != 0) return at + std::countr_zero(static_cast<unsigned>(found));
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
            constexpr std::uint64_t kLineFeeds = 0x0Au * kOnes, kReturns = 0x0Du * kOnes;
            for (; end - at >= 8; at += 8) {
                std::uint64_t word;
                std::memcpy(&word, at, 8);
                const std::uint64_t lineFeeds = word ^ kLineFeeds, returns = word ^ kReturns;
                // A zero byte of either sets its high bit; the lowest set bit is the first.
                const std::uint64_t found =
                    (((lineFeeds - kOnes) & ~lineFeeds) | ((returns - kOnes) & ~returns)) & kHighs;
                if (found != 0) return at + (std::countr_zero(found) >> 3);
            }
        }
        while (at != end && *at != '\n' && *at != '\r') ++at;
        return at;
    }

    // The last line, which has no line end of its own; false when there is none.
    bool lastLine(std::string_view& line);

    // A CR ended the last line: a LF directly after it belongs to the same line end.
    bool skipLineFeed_ = false;
};

// Text in memory, split as a file holding the same bytes would be.
class MemoryLineSource : public LineSource {
  public:
    explicit MemoryLineSource(std::string text, std::filesystem::path name = "memory");

  private:
    std::string text_;
};

}  // namespace kestrove
