// The output format table: every fact about a format in one row. The window lists the names,
// the settings file stores the keywords, and the filter pass, the run sequence and the
// OpenAir output read the rest; no other code tells formats apart.
#pragma once

#include <array>
#include <string_view>

namespace kestrove {

enum class OutputWriter {
    Tnp,      // the pass writes the TNP lines itself
    OpenAir,  // the pass hands its lines to the OpenAir converter
};

struct OutputFormatEntry {
    int Id;
    std::string_view Keyword;  // empty for the default format, which the settings file omits
    std::string_view Name;
    std::string_view Extension;  // of the proposed name; empty keeps the header's
    OutputWriter Writer;
    // The pass itself leaves out the records after "INCLUDE=NO", instead of writing the
    // INCLUDE lines for the device to obey.
    bool DropsSwitchedOff;
    // For a device with little room: comment lines and the master's own INCLUDE lines are
    // dropped, and every CLASS line of the master file comes out as a comment.
    bool Reduced;
    // The OpenAir colour block is written ahead of the first airspace.
    bool ColourBlock;
    // The home club's class is written empty, and the master's TYPE lines decide which
    // records are the home club's.
    bool BlanksHomeClass;

    bool isOpenAir() const { return Writer == OutputWriter::OpenAir; }
};

inline constexpr OutputFormatEntry kTnpFormat{
    0, "", "TNP (Comments and INCLUDE controls)", "", OutputWriter::Tnp, false, false, false,
    false};
inline constexpr OutputFormatEntry kGlideNavigatorFormat{
    1, "TNPGII", "TNP for Glide Navigator II", ".air", OutputWriter::Tnp, true, true, false,
    false};
inline constexpr OutputFormatEntry kSeeYouFormat{
    2, "TNPSYM", "TNP for SeeYou", "", OutputWriter::Tnp, false, false, false, true};
inline constexpr OutputFormatEntry kOpenAirFormat{
    3, "OAIR", "Open Air", ".txt", OutputWriter::OpenAir, true, false, false, false};
inline constexpr OutputFormatEntry kOpenAirColourFormat{
    4, "OAIRC", "Open Air with colour", ".txt", OutputWriter::OpenAir, true, false, true, false};

// In the order of their Ids, which are the positions in the window's list.
inline constexpr std::array<OutputFormatEntry, 5> kOutputFormats{
    kTnpFormat, kGlideNavigatorFormat, kSeeYouFormat, kOpenAirFormat, kOpenAirColourFormat};

// The row of a format number; a number outside the table, which only a damaged option could
// hold, is the default format.
constexpr const OutputFormatEntry& outputFormatEntry(int id) {
    return id >= 0 && id < static_cast<int>(kOutputFormats.size()) ? kOutputFormats[id]
                                                                     : kOutputFormats[0];
}

}  // namespace kestrove
