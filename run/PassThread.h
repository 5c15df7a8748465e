// The filter pass on a thread of its own, handing what it does to the record reader on the
// calling thread in blocks of bytes: the master file is read and filtered while the records
// before are judged and written, and those two halves are most of a run's time.
#pragma once

#include "base/LineSource.h"
#include "engine/FilterPass.h"
#include "model/SelectionModel.h"
#include "tnp/RecordReader.h"

namespace kestrove {

// As RunFilterPass(model, master, reader, &reader) with the reader numbering lines from
// master, and nothing differs: the reader is handed the lines and tags in the order the pass
// made them, each line with its number in the master file, and an error of the pass is thrown
// here after the lines before it were handed on. The reader, and everything behind it, is
// used only on the calling thread; master only on the pass's, until this returns. scan is
// RunFilterPass's.
PassEnd runPassBeside(const SelectionModel& model, LineSource& master, tnp::RecordReader& reader,
                      const ScanProgress* scan = nullptr);

}  // namespace kestrove
