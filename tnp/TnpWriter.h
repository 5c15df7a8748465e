// The writer of the TNP formats: every line as the filter pass made it, and of a record only
// what is not left out.
#pragma once

#include "base/LineSink.h"
#include "base/TextFile.h"
#include "tnp/Record.h"

namespace kestrove::tnp {

class TnpWriter : public RecordSink {
  public:
    // An output file takes the lines straight, without a call for each: a TNP output is made
    // of nearly every line of the master file.
    explicit TnpWriter(LineSink& output)
        : output_(output), file_(dynamic_cast<TextWriter*>(&output)) {}
    void line(const NumberedLine& line) override {
        if (file_)
            file_->writeLine(line.line.text);
        else
            output_.emit(line.line.text);
    }
    void record(const Record& record) override {
        if (record.leftOut()) return;
        if (file_ && !record.written.empty()) {
            file_->writeLines(record.written);
        } else if (file_) {
            for (const NumberedLine& line : record.lines) file_->writeLine(line.line.text);
        } else {
            for (const NumberedLine& line : record.lines) output_.emit(line.line.text);
        }
    }

    bool readsHeaderValues() const override { return false; }

  private:
    LineSink& output_;
    TextWriter* file_;
};

}  // namespace kestrove::tnp
