// Where the readers take their lines from: a file (TextReader) or text already in memory,
// both split here the same way. A line comes without its line end; CR LF, LF and a lone CR
// each end a line, and the bytes are handed out as they are.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrove {

class LineSource {
  public:
    virtual ~LineSource() = default;

    // The next line, valid until the next call; false at the end. Inline: the scan and the
    // filter pass ask for every line of the master file, and most lines end at a line end
    // found already, with the bytes around it.
    bool next(std::string_view& line) {
        if (lineEnds_ == 0 && !lookFurther()) return lastLine(line);
        const std::size_t at = blockStart_ + static_cast<std::size_t>(std::countr_zero(lineEnds_));
        lineEnds_ &= lineEnds_ - 1;
        line = std::string_view(data_ + begin_, at - begin_);
        if (line.size() > kLongestLine) tooLong();
        // The LF of a CR LF is passed over at once unless the bytes in view end between the two.
        std::size_t after = at + 1;
        if (data_[at] == '\r') {
            if (after == end_) {
                skipLineFeed_ = true;
            } else if (data_[after] == '\n') {
                ++after;
                // Its bit is the next one, unless it begins the next block.
                if (after <= scanned_) lineEnds_ &= lineEnds_ - 1;
            }
        }
        begin_ = after;
        ++lineNumber_;
        return true;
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
    // Finds the next line end at or after begin_, looking at more of the bytes in view and
    // refilling as needed; false when the source ends first.
    bool lookFurther();

    // The last line, which has no line end of its own; false when there is none.
    bool lastLine(std::string_view& line);

    // A CR ended the last line: a LF directly after it belongs to the same line end.
    bool skipLineFeed_ = false;
    // Lines are short, so the bytes are looked at 64 at a time and the line ends among them
    // kept as bits, one per byte, the lowest first: most lines then cost a count of zero bits
    // rather than a search. These are the line ends from begin_ to scanned_, where the block
    // looked at last begins at blockStart_; the bytes from scanned_ to end_ are not looked at.
    std::size_t blockStart_ = 0;
    std::size_t scanned_ = 0;
    std::uint64_t lineEnds_ = 0;
};

// Text in memory, split as a file holding the same bytes would be.
class MemoryLineSource : public LineSource {
  public:
    explicit MemoryLineSource(std::string text, std::filesystem::path name = "memory");

  private:
    std::string text_;
};

}  // namespace kestrove
