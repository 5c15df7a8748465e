// The output format table: every fact about a format in one row. The window lists the names,
// the settings file stores the keywords, and the filter pass, the run sequence and the
// OpenAir output read the rest; no other code tells formats apart.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kestrove {

enum class OutputWriter {
    Tnp,      // the pass writes the TNP lines itself
    OpenAir,  // the pass hands its lines to the OpenAir converter
    // Each record is written from its typed values as OpenAir with a class and a type line,
    // by the built-in table of classes and types rather than the class mapping.
    OpenAirClassAndType,
};

struct OutputFormatEntry {
    int Id = 0;
    std::string_view Keyword = {};  // empty for the default format, which the settings file omits
    std::string_view Name = {};
    std::string_view Extension = {};  // of the proposed name; empty keeps the header's
    OutputWriter Writer = OutputWriter::Tnp;
    // The pass itself leaves out the records after "INCLUDE=NO", instead of writing the
    // INCLUDE lines for the device to obey.
    bool DropsSwitchedOff = false;
    // For a device with little room: comment lines and the master's own INCLUDE lines are
    // dropped, and every CLASS line of the master file comes out as a comment.
    bool Reduced = false;
    // The OpenAir colour block is written ahead of the first airspace.
    bool ColourBlock = false;
    // The home club's class is written empty, and the master's TYPE lines decide which
    // records are the home club's.
    bool BlanksHomeClass = false;

    // The converter writes it, by the class mapping that PrepareOpenAir loads.
    constexpr bool usesConverter() const { return Writer == OutputWriter::OpenAir; }
    // A glide computer reads it as OpenAir.
    constexpr bool isOpenAir() const { return Writer != OutputWriter::Tnp; }
};

inline constexpr OutputFormatEntry kTnpFormat{
    .Id = 0,
    .Name = "TNP (Comments and INCLUDE controls)",
};
inline constexpr OutputFormatEntry kGlideNavigatorFormat{
    .Id = 1,
    .Keyword = "TNPGII",
    .Name = "TNP for Glide Navigator II",
    .Extension = ".air",
    .DropsSwitchedOff = true,
    .Reduced = true,
};
inline constexpr OutputFormatEntry kSeeYouFormat{
    .Id = 2,
    .Keyword = "TNPSYM",
    .Name = "TNP for SeeYou",
    .BlanksHomeClass = true,
};
inline constexpr OutputFormatEntry kOpenAirFormat{
    .Id = 3,
    .Keyword = "OAIR",
    .Name = "Open Air",
    .Extension = ".txt",
    .Writer = OutputWriter::OpenAir,
    .DropsSwitchedOff = true,
};
inline constexpr OutputFormatEntry kOpenAirColourFormat{
    .Id = 4,
    .Keyword = "OAIRC",
    .Name = "Open Air with colour",
    .Extension = ".txt",
    .Writer = OutputWriter::OpenAir,
    .DropsSwitchedOff = true,
    .ColourBlock = true,
};
inline constexpr OutputFormatEntry kOpenAirClassAndTypeFormat{
    .Id = 5,
    .Keyword = "OAIRX",
    .Name = "Open Air with class and type",
    .Extension = ".txt",
    .Writer = OutputWriter::OpenAirClassAndType,
    .DropsSwitchedOff = true,
};

// In the order of their Ids, which are the positions in the window's list.
inline constexpr std::array<OutputFormatEntry, 6> kOutputFormats{
    kTnpFormat,     kGlideNavigatorFormat, kSeeYouFormat,
    kOpenAirFormat, kOpenAirColourFormat,  kOpenAirClassAndTypeFormat};

constexpr bool idsArePositions() {
    for (std::size_t i = 0; i < kOutputFormats.size(); ++i)
        if (kOutputFormats[i].Id != static_cast<int>(i)) return false;
    return true;
}
static_assert(idsArePositions(), "a format's Id is its position in the table and the window");

// The row of a format number; a number outside the table, which only a damaged option could
// hold, is the default format.
constexpr const OutputFormatEntry& outputFormatEntry(int id) {
    return id >= 0 && id < static_cast<int>(kOutputFormats.size()) ? kOutputFormats[id]
                                                                   : kOutputFormats[0];
}

}  // namespace kestrove
