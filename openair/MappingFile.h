// The OpenAir class mapping file: its entries read into the class table, with what was wrong
// with each told as it is found, and the default file written.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Dialogs.h"
#include "base/FileLayer.h"
#include "base/LineSource.h"
#include "openair/OpenAirTables.h"

namespace kestrove {

// Told about each entry as the reader meets it; line numbers count every line from 1.
class MappingReport {
  public:
    virtual ~MappingReport() = default;
    virtual void entry(std::size_t line, std::string_view code) = 0;
    virtual void missingColon(std::size_t line) = 0;
    virtual void noClassCode(std::size_t line) = 0;
};

struct MappingEntries {
    std::size_t count = 0;     // entries, whether they have a code or not
    bool allHaveCodes = true;  // no entry lacked its colon or its code

    bool good() const { return allHaveCodes && count == kMappingEntryCount; }
};

// Reads every entry of the file in order into classMap, 104 at most; a comment or an empty
// line is no entry. An entry without a colon or a code is told to report and leaves its cell.
MappingEntries readMappingEntries(LineSource& file, ClassTable& classMap, MappingReport& report);

// The same, telling the user: each faulty entry (the first ten one by one, then how many more),
// then the count message when there are not exactly 104 entries. True when the file is good;
// otherwise classMap may hold part of the file.
bool readMappingFile(LineSource& file, ClassTable& classMap, Dialogs& dialogs);
bool readMappingFile(const std::filesystem::path& path, ClassTable& classMap, Dialogs& dialogs);

// The 120 lines of a new mapping file: 16 comment lines, then the default entries.
std::vector<std::string> defaultMappingLines();

// Creates or replaces the mapping file with the default lines.
void writeMappingFile(const std::filesystem::path& path, FileLayer& disk = realDisk());

}  // namespace kestrove
