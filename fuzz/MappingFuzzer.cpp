// The mapping file reader and the preparation around it: never a mix of file and defaults,
// and the user's file replaced only on a Yes.
#include <cstddef>
#include <cstdint>

#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "base/LineSource.h"
#include "fuzz/FuzzSupport.h"
#include "openair/MappingFile.h"
#include "openair/PrepareOpenAir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrove;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzz::QuietDialogs dialogs;
    ClassTable table = defaultClassTable();
    MemoryLineSource source{std::string(input)};
    const bool good = readMappingFile(source, table, dialogs);
    for (const auto& row : table)
        for (const std::string& code : row)
            if (code.size() > 4) fuzz::broken("a code longer than four characters");

    // The same bytes as the user's file, prepared as a run prepares them.
    fuzz::RunFolder folder({std::string(kMappingFileName), std::string(kColoursFileName)});
    const std::filesystem::path file = folder / kMappingFileName;
    fuzz::writeFile(file, input);

    OpenAirState state;
    state.ColourMode = size % 2 == 1;
    dialogs.answer = size % 3 == 0;
    try {
        PrepareOpenAir(state, folder.path(), dialogs);
    } catch (const KestroveError&) {
        fuzz::broken("a readable mapping file stopped the preparation");
    }
    if (state.ClassMap != (good ? table : defaultClassTable()))
        fuzz::broken("the class map mixes the file and the defaults");
    const bool replaced = !good && dialogs.answer;
    std::string expected(input);
    if (replaced) {
        expected.clear();
        for (const std::string& line : defaultMappingLines()) expected += line + "\r\n";
    }
    if (fuzz::readFile(file) != expected) fuzz::broken("the mapping file changed unasked");
    return 0;
}
