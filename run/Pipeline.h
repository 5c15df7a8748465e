// The one chain every output is made by: master file, filter pass, record reader, the writer
// of the format's row, the sink. The run, the map and the check build it here and nowhere
// else, so that what they write, draw and judge cannot differ.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "base/LineSink.h"
#include "base/LineSource.h"
#include "engine/FilterPass.h"
#include "model/OutputFormats.h"
#include "model/SelectionModel.h"
#include "openair/OpenAirState.h"
#include "tnp/Record.h"

namespace kestrove {

struct PipelineParts {
    // The OpenAir state PrepareOpenAir made, for the formats whose writer is the converter.
    OpenAirState* openAir = nullptr;
    // Sees every line and record the writer sees, after it: the map, the check, a count.
    tnp::RecordSink* watcher = nullptr;
    // The line of the master file that the converter is writing, for a reader of its output.
    std::size_t* convertingLine = nullptr;
    // The scan that still builds the model's entry lists while the pipeline runs.
    const ScanProgress* scanBeside = nullptr;
};

// master must stand just after its header line; output takes the lines of the format chosen
// in the model's options.
PassEnd runPipeline(const SelectionModel& model, LineSource& master, LineSink& output,
                    Dialogs& dialogs, const PipelineParts& parts = {});

// The records a run leaves out because they cannot be read: the first few in full, for the
// message, and how many in all.
class LeftOutRecords : public tnp::RecordSink {
  public:
    static constexpr std::size_t kShown = 10;
    struct Entry {
        std::size_t line;
        std::string text;  // the fault and the record, as the check words it
    };

    void line(const tnp::NumberedLine&) override {}
    void record(const tnp::Record& record) override;
    bool readsHeaderValues() const override { return false; }

    const std::vector<Entry>& shown() const { return shown_; }
    std::size_t count() const { return count_; }
    // Records written and switched on: what a glide computer loads from the output.
    std::size_t airspaces() const { return airspaces_; }

  private:
    std::vector<Entry> shown_;
    std::size_t count_ = 0;
    std::size_t airspaces_ = 0;
};

}  // namespace kestrove
