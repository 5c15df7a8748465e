#include "openair/PrepareOpenAir.h"

#include <string_view>
#include <system_error>

#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"

namespace kestrove {
namespace {

// Longest code taken from an entry of the mapping file.
constexpr std::size_t kCodeLength = 4;

// A name that cannot even be looked up is a file error, not a missing file.
bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (error) throw KestroveError(path, error.message());
    return true;
}

// An empty line has no first character to test; it is passed over like a comment.
bool isMappingComment(std::string_view line) {
    return line.empty() || line.front() == '#';
}

// The code starts two characters after the first colon: the character after the colon is
// skipped whatever it is, and the code is not trimmed.
std::string_view entryCode(std::string_view line, std::size_t colon) {
    return textFrom(line, colon + 3, kCodeLength);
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

bool readMappingFile(LineSource& file, ClassTable& classMap, Dialogs& dialogs) {
    bool good = true;
    std::size_t entries = 0;
    std::string_view line;
    while (file.next(line)) {
        if (isMappingComment(line)) continue;
        const std::size_t entry = entries++;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            dialogs.showMessage(std::string(MissingColonMessage));
            good = false;
        } else if (entry < kMappingEntryCount) {
            // Surplus entries are only counted: the count check rejects the file anyway.
            classMap[entry / kClassCount][entry % kClassCount] =
                std::string(entryCode(line, colon));
        }
    }
    if (entries != kMappingEntryCount) {
        dialogs.showMessage(std::string(EntryCountMessage));
        good = false;
    }
    return good;
}

bool readMappingFile(const std::filesystem::path& path, ClassTable& classMap, Dialogs& dialogs) {
    TextReader reader(path);
    return readMappingFile(reader, classMap, dialogs);
}

std::vector<std::string> defaultMappingLines() {
    std::vector<std::string> lines(MappingIntroLines.begin(), MappingIntroLines.end());
    for (std::size_t code = 0; code < kOACodeCount; ++code) {
        lines.push_back(std::string(MappingCodeLinePrefix) + std::string(OACodes[code]) +
                        std::string(MappingSeparator) + std::string(OACodeNames[code]));
    }
    lines.insert(lines.end(), MappingOutroLines.begin(), MappingOutroLines.end());
    for (std::size_t row = 0; row < kTypeCount; ++row) {
        for (std::size_t column = 0; column < kClassCount; ++column) {
            lines.push_back(std::string(TnpTypeNames[row]) + std::string(MappingLabelJoin) +
                            ClassLetters[column] + std::string(MappingSeparator) +
                            std::string(DefaultClassMap[row][column]));
        }
    }
    return lines;
}

void writeMappingFile(const std::filesystem::path& path, FileLayer& disk) {
    TextWriter writer(path, disk);
    for (const std::string& line : defaultMappingLines()) writer.writeLine(line);
    writer.commit();
}

void resetConverter(OpenAirState& state) {
    state.HeaderPending = false;
    state.TypeRow = kOtherTypeRow;
    state.ClassColumn = kClassXColumn;
    state.LastPoint.clear();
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
