// The OpenAir converter fed line by line, as the filter pass feeds it. The first byte
// chooses colour mode; the rest are lines ended by LF.
#include <cstddef>
#include <cstdint>

#include "base/LineSink.h"
#include "fuzz/FuzzSupport.h"
#include "openair/OpenAirTables.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrove;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    OpenAirState state;
    state.ColourMode = (data[0] & 1) != 0;
    state.ColourLines.assign(DefaultColourLines.begin(), DefaultColourLines.end());
    state.ClassMap = defaultClassTable();
    resetConverter(state);
    fuzz::QuietDialogs dialogs;
    LineCollector output;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        WriteOpenAirLine(state, input.substr(0, end), output, dialogs);
        if (state.TypeRow >= kTypeCount || state.ClassColumn > kNoClassColumn)
            fuzz::broken("converter state outside the class table");
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return 0;
}
