// Where lines go: the output file, the OpenAir converter, or memory. A line is handed over
// without its line end, whole or in pieces that are joined without a separator; a sink that
// buffers bytes takes the pieces as they are, so nobody builds a string only to copy it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrove {

class LineSink {
  public:
    virtual ~LineSink() = default;
    virtual void emit(std::string_view line) = 0;
    // One line in pieces; by default joined and handed to emit().
    virtual void emitPieces(std::span<const std::string_view> pieces);

    void emit(std::initializer_list<std::string_view> pieces) {
        emitPieces(std::span<const std::string_view>(pieces.begin(), pieces.size()));
    }
};

// Takes every line and keeps none: for a chain whose output only some watcher looks at.
class NullLineSink : public LineSink {
  public:
    using LineSink::emit;
    void emit(std::string_view) override {}
    void emitPieces(std::span<const std::string_view>) override {}
};

// Keeps every line in memory, for a reader that comes after the pass or for a test.
class LineCollector : public LineSink {
  public:
    std::vector<std::string> lines;

    using LineSink::emit;
    void emit(std::string_view line) override { lines.emplace_back(line); }
};

}  // namespace kestrove
