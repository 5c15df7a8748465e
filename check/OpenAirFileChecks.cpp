/*
 * Checks the two files that shape the OpenAir output, the class mapping and the colours. The
 * mapping goes through the program's own reader, which calls back into MappingFindings for its
 * entries; checkMapping then judges their number. The colour file is read here line by line, and
 * its SP and SB lines go to checkColourValues.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "check/Checks.h"
#include "openair/MappingFile.h"
#include "openair/OpenAirTables.h"

namespace kestrove {
namespace {

// The mapping reader's own judgement of each entry, as findings.
class MappingFindings : public MappingReport {
  public:
    MappingFindings(const std::filesystem::path& file, Findings& findings)
        : file_(file), findings_(findings) {}

    void entry(std::size_t line, std::string_view code) override {
        entryLines.push_back(line);
        if (std::find(KnownOpenAirClasses.begin(), KnownOpenAirClasses.end(), code) ==
            KnownOpenAirClasses.end())
            findings_.warning(file_, line,
                              quotedText(code) +
                                  " is not an OpenAir class that glide computers commonly "
                                  "know");
    }
    void missingColon(std::size_t line) override {
        entryLines.push_back(line);
        findings_.error(file_, line, "the entry has no ':' before its class code");
    }
    void noClassCode(std::size_t line) override {
        entryLines.push_back(line);
        findings_.error(file_, line, std::string(NoClassCodeMessage));
    }

    // Holds a line for faulty entries too, in the order the reader reports them, so that
    // checkMapping can find the line of an entry by its position.
    std::vector<std::size_t> entryLines;

  private:
    const std::filesystem::path& file_;
    Findings& findings_;
};

// The values after "SP " or "SB ": numbers separated by commas, as many as the command takes.
void checkColourValues(const std::filesystem::path& file, std::size_t line, std::string_view text,
                       std::size_t wanted, const char* what, Findings& findings) {
    std::vector<std::string_view> values;
    // Needs at least three characters; checkColours calls only for text that begins with "SP " or
    // "SB ".
    std::string_view rest = text.substr(3);
    // Empty values count as well: "SB 255,,0" makes three, the right number, while "SP " with
    // nothing after it makes one and is told as "not 1".
    for (;;) {
        const std::size_t comma = rest.find(',');
        values.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    const std::string command(text.substr(0, 2));
    if (values.size() != wanted)
        findings.error(file, line,
                       command + " takes " + std::to_string(wanted) + " numbers (" + what +
                           "), not " + std::to_string(values.size()));
    // The values are looked at even when their number is wrong. Only spaces after a value are
    // dropped; those before it reach parseInteger.
    for (std::string_view value : values) {
        while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
        int number = 0;
        if (!parseInteger(value, number))
            findings.error(file, line, command + ": " + notAnIntegerMessage(value));
    }
}

}  // namespace

void checkMapping(const std::filesystem::path& mapping, Findings& findings) {
    TextReader reader(mapping);
    // The reader needs a table to work on, but only the count and the report are used here.
    ClassTable table = defaultClassTable();
    MappingFindings report(mapping, findings);
    const MappingEntries entries = readMappingEntries(reader, table, report);
    // Entries with faults have already been told through the report. With one entry too many,
    // index kMappingEntryCount is the first beyond the limit, since positions count from 0.
    if (entries.count == kMappingEntryCount) return;
    // Told where the count goes wrong: at the first entry too many, or at the end.
    const std::size_t line = entries.count > kMappingEntryCount
                                 ? report.entryLines[kMappingEntryCount]
                                 : reader.lineNumber();
    findings.error(mapping, line,
                   "the file holds " + std::to_string(entries.count) +
                       " entries; it needs 104, one for each TNP type and class, or the "
                       "default mapping is used");
}

// Lines that begin with neither command are passed over without a finding.
void checkColours(const std::filesystem::path& colours, Findings& findings) {
    TextReader reader(colours);
    std::string_view text;
    while (reader.next(text)) {
        if (beginsWith(text, "SP "))
            checkColourValues(colours, reader.lineNumber(), text, 5,
                              "style, width, red, green, blue", findings);
        else if (beginsWith(text, "SB "))
            checkColourValues(colours, reader.lineNumber(), text, 3, "red, green, blue", findings);
    }
}

}  // namespace kestrove
