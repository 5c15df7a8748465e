// The text-file layer: lines of bytes in, lines ending CR LF out, no transcoding. Writing is
// safe: the lines go to a temporary file beside the target, which replaces the target only
// once it is complete.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/FileLayer.h"
#include "base/LineSink.h"
#include "base/LineSource.h"
#include "base/TextUtil.h"
#include "base/WriteBehind.h"

namespace kestrove {

class TextReader : public LineSource {
  public:
    explicit TextReader(std::filesystem::path path);
    ~TextReader() override;
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

  private:
    bool refill() override;

    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
};

class TextWriter : public LineSink {
  public:
    explicit TextWriter(std::filesystem::path target, FileLayer& disk = realDisk());
    // Without commit() the temporary file is removed and the target stays as it was.
    ~TextWriter() override;
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void writeLine(std::string_view line) {
        // One check for the line and its end: this runs for every line of an output.
        if (line.size() + 2 <= capacity_ - used_) {
            char* at = buffer_.get() + used_;
            copyBytes(at, line.data(), line.size());
            at[line.size()] = '\r';
            at[line.size() + 1] = '\n';
            used_ += line.size() + 2;
        } else {
            put(line);
            put(kLineEnd);
        }
    }
    // Lines that end with CR LF already, one after another: a whole record in one copy.
    void writeLines(std::string_view lines) { put(lines); }
    using LineSink::emit;
    void emit(std::string_view line) override { writeLine(line); }
    void emitPieces(std::span<const std::string_view> pieces) override;

    // Syncs the complete file, moves it over the target and syncs the folder.
    void commit();
    const std::filesystem::path& target() const { return target_; }

  private:
    void put(std::string_view bytes) {
        if (bytes.size() <= capacity_ - used_) {
            std::char_traits<char>::copy(buffer_.get() + used_, bytes.data(), bytes.size());
            used_ += bytes.size();
        } else {
            putAfterFlush(bytes);
        }
    }
    void createTemporaryFile();
    void putAfterFlush(std::string_view bytes);
    void handOverBuffer();
    void flushBuffer();
    [[noreturn]] void fail(int error);
    [[noreturn]] void fail(const std::string& detail);
    void discard();

    // The first buffer: a file that needs no more is written at commit, in one piece.
    static constexpr std::size_t kBufferSize = 1 << 16;

    std::filesystem::path target_;
    std::filesystem::path folder_;  // where the target and its temporary file lie
    std::filesystem::path temporary_;
    std::size_t remembered_ = 0;  // where the temporary file is kept in mind for an interruption
    FileLayer& disk_;
    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = kBufferSize;
    std::size_t used_ = 0;
    // Full buffers are written on a thread of its own, started with the first one: a file
    // that never fills one, as settings files never do, starts none.
    std::unique_ptr<WriteBehind> behind_;
    bool writesInLine_ = false;  // no thread could be started
};

}  // namespace kestrove
