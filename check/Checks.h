// The checks of each file, which CheckFiles runs in turn. Each reads its file with the readers
// the program uses and adds what it finds; none writes anything.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "check/Findings.h"

namespace kestrove {

// A name the master file gives a group's entry, with the line it stands on.
struct NamedLine {
    std::string name;
    std::size_t line = 0;
};

// The shape of the master file: header, END, tags and the lines they expect, blocks, LIMIT
// fields, names, bytes.
void checkMaster(const std::filesystem::path& master, Findings& findings);

// Two entries of one group named alike. byPrefix: saved names choose every entry whose name
// they begin with, so one name at the start of another is a fault too.
void checkGroupNames(const std::filesystem::path& master, const std::vector<NamedLine>& names,
                     std::string_view kind, bool byPrefix, Findings& findings);

// The records as the filter pass writes them, judged as a glide computer reads them.
void checkRecords(const std::filesystem::path& master, Findings& findings);

// The settings file against the reader's rules and against the groups of the master file.
void checkSettings(const std::filesystem::path& settings, const std::filesystem::path& master,
                   Findings& findings);

void checkMapping(const std::filesystem::path& mapping, Findings& findings);
void checkColours(const std::filesystem::path& colours, Findings& findings);

}  // namespace kestrove
