// One master file as the change report compares it: its amendment, every record read by the
// record reader with the values, group and heading it stands in, and the wave boxes, Letters
// of Agreement and radio advisory areas its tags make, as the scan lists them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "changes/Shape.h"
#include "model/ScanFindings.h"
#include "tnp/FilterTags.h"
#include "tnp/Line.h"

namespace kestrove::changes {

inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

enum class EntryKind { WaveBox, LoA, RAA };

// A group the window offers by the name its tag gives it.
struct MasterEntry {
    EntryKind kind = EntryKind::WaveBox;
    std::string name;
    std::size_t line = 0;     // its tag line
    std::size_t heading = 0;  // in MasterRead::headings
    std::optional<LimitValues> limits;
};

struct MasterAirspace {
    std::string name;
    std::size_t line = 0;  // its TITLE line
    TagGroup group = TagGroup::None;
    std::size_t heading = 0;
    std::string type;  // as written, without blanks around it
    char classLetter = 0;
    std::string base, tops;  // as written
    tnp::Height baseHeight, topsHeight;
    std::optional<LimitValues> limits;  // of the block it stands in
    std::size_t entry = kNone;          // the wave box, LoA or radio advisory area it is part of
    Shape shape;
    // Why the record cannot be read, as the check words it, at that line; it has no shape then.
    std::string fault;
    std::size_t faultLine = 0;

    bool readable() const { return fault.empty(); }
};

struct MasterRead {
    std::filesystem::path file;
    std::string amendment;
    // Every heading's text once; the first, empty, stands for the lines before any heading.
    std::vector<std::string> headings{std::string()};
    std::vector<MasterAirspace> airspaces;  // in the order of the file
    std::vector<MasterEntry> entries;       // in the order of their tags
    ScanFindings findings;

    std::size_t unreadable() const;
};

// Reads the file twice, as the program does: the scan for its groups and its findings,
// which it shows through dialogs as the start-up would, then the record reader. A file that
// cannot be read throws KestroveError.
MasterRead readMaster(const std::filesystem::path& file, Dialogs& dialogs);

}  // namespace kestrove::changes
