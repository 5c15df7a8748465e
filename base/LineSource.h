// Where the readers take their lines from: a file (TextReader) or text already in memory,
// both split the same way. A line comes without its line end; CR LF, LF and a lone CR each
// end a line, and the bytes are handed out as they are.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrove {

class LineSource {
  public:
    virtual ~LineSource() = default;

    // The next line, valid until the next call; false at the end.
    virtual bool next(std::string_view& line) = 0;
    // Number of the line last read, counted from 1.
    virtual std::size_t lineNumber() const = 0;
    // The name that messages give the source.
    virtual const std::filesystem::path& path() const = 0;

    // The next line, copied; false at the end.
    bool readLine(std::string& line);
};

// Splits a buffer of bytes into lines; a reader that refills the buffer from a file says so
// through refill().
class BufferedLineSource : public LineSource {
  public:
    bool next(std::string_view& line) override;
    std::size_t lineNumber() const override { return lineNumber_; }
    const std::filesystem::path& path() const override { return path_; }

  protected:
    explicit BufferedLineSource(std::filesystem::path path) : path_(std::move(path)) {}

    // Called when the bytes from begin_ to end_ hold no line end: moves them or adds to them
    // so that more of the line is in view. False when the source has nothing more.
    virtual bool refill() { return false; }

    std::filesystem::path path_;
    const char* data_ = nullptr;
    std::size_t begin_ = 0;  // the first byte not yet handed out
    std::size_t end_ = 0;    // one past the last byte in view
    std::size_t lineNumber_ = 0;

  private:
    const char* findLineEnd();

    // Where the next LF in view lies (end_ when there is none), while lineFeedKnown_.
    std::size_t lineFeedAt_ = 0;
    bool lineFeedKnown_ = false;
    // A CR ended the last line: a LF directly after it belongs to the same line end.
    bool skipLineFeed_ = false;
};

// Text in memory, split as a file holding the same bytes would be.
class MemoryLineSource : public BufferedLineSource {
  public:
    explicit MemoryLineSource(std::string text, std::filesystem::path name = "memory");

  private:
    std::string text_;
};

}  // namespace kestrove
