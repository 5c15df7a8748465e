// The text-file layer: lines of bytes in, lines ending CR LF out, no transcoding.
// Reading accepts CR LF, LF and a lone CR as line ends. Writing is safe: the lines go to a
// temporary file beside the target, which replaces the target only once it is complete.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrove {

class TextReader {
public:
    explicit TextReader(std::filesystem::path path);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Reads the next line without its line end; false at the end of the file.
    bool readLine(std::string& line);
    // Number of the line last read, counted from 1.
    std::size_t lineNumber() const { return lineNumber_; }
    const std::filesystem::path& path() const { return path_; }

private:
    bool fill();

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool skipLineFeed_ = false;
    std::size_t lineNumber_ = 0;
};

class TextWriter {
public:
    explicit TextWriter(std::filesystem::path target);
    // Without commit() the temporary file is removed and the target stays as it was.
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void writeLine(std::string_view line);
    // Flushes, closes and moves the complete file over the target.
    void commit();
    const std::filesystem::path& target() const { return target_; }

private:
    void put(std::string_view bytes);
    void flushBuffer();
    [[noreturn]] void fail(const std::string& detail);
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    std::string buffer_;
};

// Test seam: makes every TextWriter fail with the platform's "No space left on device"
// once that many bytes have gone to disk in total; a negative value switches it off.
void setWriteLimitForTesting(long long bytes);

}  // namespace kestrove
