// kestrove-cli --check on a whole working folder. The input is the master file and then,
// after form feeds, the settings, mapping and colour files, each there only when its part is.
// The check writes nothing: every file stays as it was, and no other appears.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/FileNames.h"
#include "check/CheckFiles.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrove;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzz::RunFolder folder({std::begin(kProgramFileNames), std::end(kProgramFileNames)});
    std::vector<std::pair<std::filesystem::path, std::string_view>> files;
    for (std::string_view name : kProgramFileNames) {
        const std::size_t split = input.find('\f');
        files.emplace_back(folder / name, input.substr(0, split));
        fuzz::writeFile(files.back().first, files.back().second);
        if (split == std::string_view::npos) break;
        input.remove_prefix(split + 1);
    }
    Findings findings;
    CheckFiles(folder.path(), findings);
    for (const auto& [file, bytes] : files)
        if (fuzz::readFile(file) != bytes) fuzz::broken("the check changed a file");
    return 0;
}
