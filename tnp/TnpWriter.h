// The writer of the TNP formats: every line as the filter pass made it, and of a record only
// what is not left out.
#pragma once

#include "base/LineSink.h"
#include "tnp/Record.h"

namespace kestrove::tnp {

class TnpWriter : public RecordSink {
  public:
    explicit TnpWriter(LineSink& output) : output_(output) {}
    void line(const NumberedLine& line) override { output_.emit(line.line.text); }
    void record(const Record& record) override {
        if (record.leftOut()) return;
        for (const NumberedLine& line : record.lines) output_.emit(line.line.text);
    }

  private:
    LineSink& output_;
};

}  // namespace kestrove::tnp
