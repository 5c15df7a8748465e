// The colour file as a run of format 4 reads it, and its colour block as the map reads it
// back from the output. The input is the bytes of OAColours.ini; a fixed record follows the
// colour block, as the first airspace of a master file would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "base/LineSink.h"
#include "fuzz/FuzzSupport.h"
#include "map/OpenAirReader.h"
#include "openair/MappingFile.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"

namespace {

using namespace kestrove;

constexpr std::string_view kSentinel = "COLOUR FUZZ SENTINEL";
constexpr std::string_view kRecord[] = {
    "TYPE=CTA/CTR",
    "CLASS=D",
    "TITLE=COLOUR FUZZ SENTINEL",
    "BASE=SFC",
    "TOPS=2500ALT",
    "POINT=N513000 W0010000",
    "POINT=N520000 W0010000",
    "POINT=N520000 W0020000",
};

// A good mapping file, so that the preparation reads one rather than writing it each time.
const std::string& defaultMappingFile() {
    static const std::string bytes = [] {
        std::string text;
        for (const std::string& line : defaultMappingLines()) text += line + "\r\n";
        return text;
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzz::RunFolder folder({std::string(kMappingFileName), std::string(kColoursFileName)});
    fuzz::writeFile(folder / kColoursFileName, input);
    fuzz::writeFile(folder / kMappingFileName, defaultMappingFile());
    fuzz::QuietDialogs dialogs;
    OpenAirState state;
    state.ColourMode = true;
    try {
        PrepareOpenAir(state, folder.path(), dialogs);
    } catch (const KestroveError&) {
        return 0;  // a line longer than any line may be: the run stops there
    }
    if (fuzz::readFile(folder / kColoursFileName) != input)
        fuzz::broken("the user's colour file changed");

    LineCollector output;
    for (std::string_view line : kRecord) WriteOpenAirLine(state, line, output, dialogs);
    if (output.lines.size() < state.ColourLines.size() ||
        !std::equal(state.ColourLines.begin(), state.ColourLines.end(), output.lines.begin()))
        fuzz::broken("the colour block is not the colour file's lines");
    OpenAirReader reader;
    for (const std::string& line : output.lines) reader.emit(line);
    reader.finish();
    const ReadAirspaces read = reader.take();
    if (read.airspaces.empty() || read.airspaces.back().name != kSentinel ||
        read.airspaces.back().outline.size() != 3)
        fuzz::broken("the record after the colour block was not read whole");
    return 0;
}
