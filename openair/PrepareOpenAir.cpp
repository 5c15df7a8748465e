#include "openair/PrepareOpenAir.h"

#include <string_view>
#include <system_error>

#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "base/TextFile.h"
#include "openair/MappingFile.h"

namespace kestrove {
namespace {

// A name that cannot even be looked up is a file error, not a missing file.
bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (error) throw KestroveError(path, error.message());
    return true;
}

std::vector<std::string> readColourFile(const std::filesystem::path& path) {
    TextReader reader(path);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    return lines;
}

std::vector<std::string> writeColourFile(const std::filesystem::path& path, FileLayer& disk) {
    std::vector<std::string> lines(DefaultColourLines.begin(), DefaultColourLines.end());
    TextWriter writer(path, disk);
    for (const std::string& line : lines) writer.writeLine(line);
    writer.commit();
    return lines;
}

void loadColours(OpenAirState& state, const std::filesystem::path& workingDir, FileLayer& disk) {
    const std::filesystem::path path = workingDir / kColoursFileName;
    state.ColourLines = fileExists(path) ? readColourFile(path) : writeColourFile(path, disk);
}

// Reads the user's mapping when there is one and says how it went. The result is true
// when the file is good; rewrite tells whether the file should be replaced by the default.
bool loadMapping(OpenAirState& state, const std::filesystem::path& path, Dialogs& dialogs,
                 bool& rewrite) {
    rewrite = true;
    if (!fileExists(path)) {
        dialogs.showMessage(std::string(MappingNotFoundMessage));
        return false;
    }
    if (readMappingFile(path, state.ClassMap, dialogs)) {
        rewrite = false;
        dialogs.showMessage(std::string(MappingReadMessage));
        return true;
    }
    rewrite = dialogs.askYesNo(std::string(MappingFaultQuestion));
    return false;
}

}  // namespace

void resetConverter(OpenAirState& state) {
    state.HeaderPending = false;
    state.TypeRow = kOtherTypeRow;
    state.ClassColumn = kClassXColumn;
    state.LastLatitude.clear();
    state.LastLongitude.clear();
    state.HeaderAN.clear();
    state.HeaderAL.clear();
    state.HeaderAH.clear();
}

void PrepareOpenAir(OpenAirState& state, const std::filesystem::path& workingDir, Dialogs& dialogs,
                    FileLayer& disk) {
    if (state.ColourMode) loadColours(state, workingDir, disk);
    state.ColoursWritten = false;

    const std::filesystem::path mappingPath = workingDir / kMappingFileName;
    bool rewrite = true;
    if (!loadMapping(state, mappingPath, dialogs, rewrite)) {
        // Whatever a faulty file had set is discarded: never a mix of file and defaults.
        state.ClassMap = defaultClassTable();
        if (rewrite) writeMappingFile(mappingPath, disk);
    }
    resetConverter(state);
}

}  // namespace kestrove
