// Runs the filter pass over a master file made from a few lines and collects what it emits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/LineSink.h"
#include "base/LineSource.h"
#include "engine/FilterPass.h"
#include "model/SelectionModel.h"

namespace kestrove::testing {

using CollectingSink = LineCollector;

// The body follows a header line; the END line is the caller's to add or leave out.
inline std::vector<std::string> runPass(const SelectionModel& model,
                                        const std::vector<std::string>& body,
                                        const ScanProgress* scan = nullptr) {
    std::vector<std::string> lines{"*TEST_0125.sua"};
    lines.insert(lines.end(), body.begin(), body.end());
    MemoryLineSource master(crlf(lines), "master.sua");
    std::string header;
    master.readLine(header);
    LineCollector sink;
    RunFilterPass(model, master, sink, nullptr, scan);
    return sink.lines;
}

inline SelectionModel modelWith(int format,
                                const std::function<void(SelectionModel&)>& change = {}) {
    SelectionModel model;
    model.options.OutputFormat = format;
    if (change) change(model);
    return model;
}

}  // namespace kestrove::testing
