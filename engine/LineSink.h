// Where the filter pass sends the lines it emits: the TNP writer or the OpenAir converter.
#pragma once

#include <string_view>

#include "engine/TextFile.h"

namespace kestrove {

class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void emit(std::string_view line) = 0;
};

// TNP formats: every emitted line is written as it stands.
class TnpLineSink : public LineSink {
public:
    explicit TnpLineSink(TextWriter& output) : output_(output) {}
    void emit(std::string_view line) override { output_.writeLine(line); }

private:
    TextWriter& output_;
};

}  // namespace kestrove
