// The filter pass: one forward sweep over the master file that turns every filter tag into
// the INCLUDE and CLASS lines the options call for and hands the result to a line sink.
#pragma once

#include "base/LineSink.h"
#include "base/LineSource.h"
#include "engine/ScanProgress.h"
#include "model/SelectionModel.h"
#include "tnp/FilterTags.h"

namespace kestrove {

enum class PassEnd {
    EndLine,    // the master file's END line was reached
    EndOfFile,  // the file ended without one
};

// master must stand just after its header line. The model is only read. A LIMIT field that
// is not a number throws, naming the master file and the line. When given, tags hears of
// every tag line as the pass meets it. When scan is given, a scan of the same file is still
// building the model's entry lists, and the pass reads them through it.
PassEnd RunFilterPass(const SelectionModel& model, LineSource& master, LineSink& sink,
                      TagListener* tags = nullptr, const ScanProgress* scan = nullptr);

}  // namespace kestrove
