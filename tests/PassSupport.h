// Runs the filter pass over a master file made from a few lines and collects what it emits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/FilterPass.h"
#include "engine/LineSink.h"
#include "engine/SelectionModel.h"
#include "engine/TextFile.h"

namespace kestrove::testing {

class CollectingSink : public LineSink {
public:
    std::vector<std::string> lines;
    void emit(std::string_view line) override { lines.emplace_back(line); }
};

// The body follows a header line; the END line is the caller's to add or leave out.
inline std::vector<std::string> runPass(const SelectionModel& model,
                                        const std::vector<std::string>& body) {
    ScratchFolder folder;
    std::vector<std::string> lines{"*TEST_0125.sua"};
    lines.insert(lines.end(), body.begin(), body.end());
    writeBytes(folder / "master.sua", crlf(lines));
    TextReader master(folder / "master.sua");
    std::string header;
    master.readLine(header);
    CollectingSink sink;
    RunFilterPass(model, master, sink);
    return sink.lines;
}

inline SelectionModel modelWith(int format, const std::function<void(SelectionModel&)>& change = {}) {
    SelectionModel model;
    model.options.OutputFormat = format;
    if (change) change(model);
    return model;
}

}  // namespace kestrove::testing
