#include <string>

#include "base/KestroveError.h"
#include "base/TextFile.h"
#include "check/Checks.h"
#include "model/SelectionModel.h"
#include "run/Pipeline.h"
#include "tnp/Record.h"

namespace kestrove {
namespace {

// Every record's faults, and a record with no class to take, as errors at their lines.
class RecordJudge : public tnp::RecordSink {
  public:
    RecordJudge(const std::filesystem::path& master, Findings& findings)
        : master_(master), findings_(findings) {}

    void line(const tnp::NumberedLine&) override {}
    void record(const tnp::Record& record) override {
        for (const tnp::RecordFault& fault : record.faults)
            findings_.error(master_, fault.line, tnp::faultInRecord(fault, record.name));
        for (const tnp::RecordFault& note : record.notes)
            findings_.error(master_, note.line, tnp::faultInRecord(note, record.name));
        if (!record.leftOut() && !record.airspaceClass->set())
            findings_.error(master_, record.line,
                            tnp::faultInRecord({tnp::RecordFaultKind::UnreadableLine, record.line,
                                                "no CLASS line before the record"},
                                               record.name));
    }

  private:
    const std::filesystem::path& master_;
    Findings& findings_;
};

}  // namespace

// The records are judged as the filter pass writes them in the format that keeps every line
// (the microlight strips' one CLASS line, the TYPE and CLASS lines made for each club), every
// record whatever its INCLUDE lines say, and told at the master file's lines.
void checkRecords(const std::filesystem::path& master, Findings& findings) {
    SelectionModel model;
    TextReader reader(master);
    std::string header;
    reader.readLine(header);
    RecordJudge judge(master, findings);
    NullLineSink output;
    SilentDialogs silent;
    try {
        runPipeline(model, reader, output, silent, {.watcher = &judge});
    } catch (const KestroveError& error) {
        // A LIMIT line the pass cannot read is a finding of the file's shape already.
        findings.warning(master, error.line(),
                         "the records after this line are not judged: the filter stops here");
    }
}

}  // namespace kestrove
