#include "openair/MappingFile.h"

#include "base/KestroveError.h"
#include "base/PlatformFile.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"

namespace kestrove {
namespace {

// Longest code taken from an entry.
constexpr std::size_t kCodeLength = 4;
// Faulty entries told one by one; the rest are counted in one message.
constexpr std::size_t kFaultsShown = 10;

// An empty line has no first character to test; it is passed over like a comment.
bool isMappingComment(std::string_view line) {
    return line.empty() || line.front() == '#';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The code follows the colon and the one blank the system writes after it; a code typed
// straight after the colon is taken from there, so that a one-letter code is never lost.
std::string_view entryCode(std::string_view line, std::size_t colon) {
    std::size_t start = colon + 1;
    if (start < line.size() && isBlank(line[start])) ++start;
    return line.substr(start).substr(0, kCodeLength);
}

bool onlyBlanks(std::string_view code) {
    for (char c : code)
        if (!isBlank(c)) return false;
    return true;
}

// Tells the user, as the reader finds them, what is wrong with the entries.
class MessageReport : public MappingReport {
  public:
    MessageReport(const std::filesystem::path& file, Dialogs& dialogs)
        : file_(file), dialogs_(dialogs) {}

    void entry(std::size_t, std::string_view) override {}
    void missingColon(std::size_t) override { fault(std::string(MissingColonMessage)); }
    void noClassCode(std::size_t line) override {
        fault(KestroveError(file_, line, std::string(NoClassCodeMessage)).what());
    }

    // After the file: how many faults were not shown one by one.
    void tellTheRest() {
        if (faults_ > kFaultsShown)
            dialogs_.showMessage(ansiName(file_) + ": " + std::to_string(faults_ - kFaultsShown) +
                                 std::string(MoreFaultyEntriesMessage));
    }

  private:
    void fault(const std::string& text) {
        if (++faults_ <= kFaultsShown) dialogs_.showMessage(text);
    }

    const std::filesystem::path& file_;
    Dialogs& dialogs_;
    std::size_t faults_ = 0;
};

}  // namespace

MappingEntries readMappingEntries(LineSource& file, ClassTable& classMap, MappingReport& report) {
    MappingEntries entries;
    std::string_view line;
    while (file.next(line)) {
        if (isMappingComment(line)) continue;
        const std::size_t entry = entries.count++;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            report.missingColon(file.lineNumber());
            entries.allHaveCodes = false;
            continue;
        }
        const std::string_view code = entryCode(line, colon);
        // An "AC " line without a code would merge the airspace into the one before it.
        if (onlyBlanks(code)) {
            report.noClassCode(file.lineNumber());
            entries.allHaveCodes = false;
            continue;
        }
        report.entry(file.lineNumber(), code);
        // Surplus entries are only counted: the count check rejects the file anyway.
        if (entry < kMappingEntryCount)
            classMap[entry / kClassCount][entry % kClassCount] = std::string(code);
    }
    return entries;
}

bool readMappingFile(LineSource& file, ClassTable& classMap, Dialogs& dialogs) {
    MessageReport report(file.path(), dialogs);
    const MappingEntries entries = readMappingEntries(file, classMap, report);
    report.tellTheRest();
    if (entries.count != kMappingEntryCount) dialogs.showMessage(std::string(EntryCountMessage));
    return entries.good();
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

}  // namespace kestrove
