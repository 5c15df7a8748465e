/*
 * Builds the writer for the chosen format, puts a record reader in front of it and lets the filter
 * pass feed that reader. If a watcher is given, a tee stands between reader and writer so that
 * both get the same records. Writers of OpenAir are wrapped so that the master line in hand is
 * noted before each call goes through. A record sink for use as such a watcher counts what was
 * kept and what was left out.
 */
#include "run/Pipeline.h"

#include <memory>

#include "openair/ClassAndTypeWriter.h"
#include "openair/WriteOpenAirLine.h"
#include "run/PassThread.h"
#include "tnp/RecordReader.h"
#include "tnp/TnpWriter.h"

namespace kestrove {
namespace {

constexpr std::string_view kWrittenBy = "Kestrove " KESTROVE_VERSION;

// A writer of OpenAir, telling a reader of its output which master line it is writing.
class NumberingWriter : public tnp::RecordSink {
  public:
    NumberingWriter(std::unique_ptr<tnp::RecordSink> writer, std::size_t* convertingLine)
        : writer_(std::move(writer)), convertingLine_(convertingLine) {}
    void line(const tnp::NumberedLine& line) override {
        note(line.number);
        writer_->line(line);
    }
    void record(const tnp::Record& record) override {
        // A record goes by the number of its first line; front() needs a line to be there, so a
        // record holding none gives its own number.
        note(record.lines.empty() ? record.line : record.lines.front().number);
        writer_->record(record);
    }

  private:
    void note(std::size_t line) {
        if (convertingLine_) *convertingLine_ = line;
    }
    std::unique_ptr<tnp::RecordSink> writer_;
    std::size_t* convertingLine_;
};

// The writer a format's row names.
std::unique_ptr<tnp::RecordSink> makeWriter(const SelectionModel& model,
                                            const OutputFormatEntry& format, LineSink& output,
                                            Dialogs& dialogs, const PipelineParts& parts) {
    switch (format.Writer) {
        case OutputWriter::OpenAir:
            // This row dereferences parts.openAir, so the caller must set it; the other rows never
            // touch it.
            return std::make_unique<NumberingWriter>(
                std::make_unique<OpenAirRecordSink>(*parts.openAir, output, dialogs),
                parts.convertingLine);
        case OutputWriter::OpenAirClassAndType:
            return std::make_unique<NumberingWriter>(
                std::make_unique<ClassAndTypeWriter>(
                    output, ClassAndTypeWriter::Header{.writtenBy = kWrittenBy,
                                                       .amendment = masterAmendment(model)}),
                parts.convertingLine);
        case OutputWriter::Tnp:
            break;
    }
    return std::make_unique<tnp::TnpWriter>(output);
}

}  // namespace

PassEnd runPipeline(const SelectionModel& model, LineSource& master, LineSink& output,
                    Dialogs& dialogs, const PipelineParts& parts) {
    const OutputFormatEntry& format = outputFormatEntry(model.options.OutputFormat);
    std::unique_ptr<tnp::RecordSink> writer = makeWriter(model, format, output, dialogs, parts);
    // Declared outside the if because sink may point to it until the reader has finished.
    std::unique_ptr<tnp::RecordTee> tee;
    tnp::RecordSink* sink = writer.get();
    if (parts.watcher) {
        tee = std::make_unique<tnp::RecordTee>(*writer, *parts.watcher);
        sink = tee.get();
    }
    tnp::RecordReader reader(*sink, {.origin = &master});
    const PassEnd end = runPassBeside(model, master, reader, parts.scanBeside);
    // Comes after the pass has returned; an error thrown by the pass skips it.
    reader.finish();
    return end;
}

void LeftOutRecords::record(const tnp::Record& record) {
    if (!record.leftOut()) {
        // A readable record that is switched off enters neither count.
        if (!record.switchedOff) ++airspaces_;
        return;
    }
    ++count_;
    // Counting goes on after the list is full: with 12 left out, shown_ holds 10 and count_ is 12.
    if (shown_.size() < kShown) {
        const tnp::RecordFault& fault = record.faults.front();
        shown_.push_back({fault.line, tnp::faultInRecord(fault, record.name)});
    }
}

}  // namespace kestrove
