// What changed from one master to the next, in the blocks of the masters: each airspace
// added, removed, renamed, changed (with what about it: class, type, base, top, boundary),
// split or joined; each wave box, Letter of Agreement and radio advisory area added, removed,
// renamed or given other limits; each block retitled.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "changes/MasterRead.h"
#include "changes/Matching.h"

namespace kestrove::changes {

enum class ChangeKind { Added, Removed, Renamed, Changed, Split, Joined, Retitled, Unreadable };
inline constexpr std::size_t kChangeKinds = 8;

enum class ChangeSubject { Airspace, Entry, Block };

struct Change {
    ChangeKind kind = ChangeKind::Changed;
    ChangeSubject subject = ChangeSubject::Airspace;
    EntryKind entryKind = EntryKind::WaveBox;  // for an entry
    // What the report says after the kind's word: "\"HAVERLEY CTR\": base SFC -> 1000ALT".
    std::string text;
    // The airspaces of the old and of the new master that it is about; for an entry, its
    // records.
    std::vector<std::size_t> before, after;
};

// The changes under one heading, the new master's where it has it.
struct ReportSection {
    std::string title;
    std::vector<Change> changes;
};

struct ChangeCounts {
    std::array<std::size_t, kChangeKinds> airspaces{};
    std::array<std::array<std::size_t, kChangeKinds>, 3> entries{};  // by EntryKind
    std::size_t retitled = 0;
    std::size_t same = 0;  // airspaces found in both masters, unchanged
    std::size_t changes() const;
};

struct ChangeReport {
    std::string oldAmendment, newAmendment;
    std::filesystem::path oldFile, newFile;
    std::vector<ReportSection> sections;  // the new master's blocks in order, then the old's
    ChangeCounts counts;
};

ChangeReport compareMasters(const MasterRead& old, const MasterRead& now, const Matching& matching);

// "added", "removed", ... as the report writes them.
std::string_view kindWord(ChangeKind kind);
// "wave box", "Letter of Agreement", "radio advisory area".
std::string_view entryNoun(EntryKind kind);

}  // namespace kestrove::changes
