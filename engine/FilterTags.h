// The filter tag vocabulary of the master file and the columns its tags carry.
#pragma once

#include <cstddef>

namespace kestrove::tag {

// The trailing space is part of the prefix, which is 17 characters long, so the base field follows
// directly at column 18.
inline constexpr const char* Limit = "#FILTERTAG LIMIT ";
inline constexpr const char* Heading = "#FILTERTAG TITLEL ";
// The trailing space keeps this from also being the beginning of a WAVEB line, which a test by
// prefix would otherwise take for a wave box.
inline constexpr const char* WaveBox = "#FILTERTAG WAVE ";
inline constexpr const char* WaveBoundary = "#FILTERTAG WAVEB";
inline constexpr const char* RAA = "#FILTERTAG RAA";
inline constexpr const char* LoAExclude = "#FILTERTAG LOAE";
inline constexpr const char* LoAInclude = "#FILTERTAG LOAI";
inline constexpr const char* GasVentsStart = "#FILTERTAG GVSS";
inline constexpr const char* GasVentsEnd = "#FILTERTAG GVSE";
inline constexpr const char* HIRTAsStart = "#FILTERTAG HIRTAS";
inline constexpr const char* HIRTAsEnd = "#FILTERTAG HIRTAE";
inline constexpr const char* RadioMastsStart = "#FILTERTAG RTMS";
inline constexpr const char* RadioMastsEnd = "#FILTERTAG RTME";
inline constexpr const char* MATZsStart = "#FILTERTAG MATZS";
inline constexpr const char* MATZsEnd = "#FILTERTAG MATZE";
inline constexpr const char* MicrolightsStart = "#FILTERTAG ULTRAS";
inline constexpr const char* MicrolightsEnd = "#FILTERTAG ULTRAE";
inline constexpr const char* UnlicensedStart = "#FILTERTAG NONATZS";
inline constexpr const char* UnlicensedEnd = "#FILTERTAG NONATZE";
inline constexpr const char* ATZsStart = "#FILTERTAG ATZS";
inline constexpr const char* ATZsEnd = "#FILTERTAG ATZE";
// Has no end tag: in the filter pass a feather's changed class lasts only until a following CLASS
// or INCLUDE line, depending on the ILS choice.
inline constexpr const char* Feathers = "#FILTERTAG Feathers";
inline constexpr const char* GlidingSitesStart = "#FILTERTAG GCATZS";
inline constexpr const char* GlidingSitesEnd = "#FILTERTAG GCATZE";

// Columns at which the names start.
inline constexpr std::size_t HeadingColumn = 19;
inline constexpr std::size_t WaveBoxNameColumn = 17;
// Columns count from 1: the tag fills 1 to 14, column 15 separates, and the name starts at 16.
inline constexpr std::size_t RAANameColumn = 16;
inline constexpr std::size_t LoANameColumn = 17;
inline constexpr std::size_t ClubNameColumn = 7;  // after "TITLE="

}  // namespace kestrove::tag

namespace kestrove {

inline constexpr const char* kEndLine = "END";
inline constexpr const char* kTitlePrefix = "TITLE=";

// Fixed fields of a "#FILTERTAG LIMIT " line.
struct LimitFields {
    // Both ends are included, so the base has five columns and 99999 is the largest number that
    // fits.
    static constexpr std::size_t BaseFirst = 18, BaseLast = 22;
    // One hemisphere character, then two digits: N51 puts N at 24 and 51 at 25 and 26. Columns 27
    // to 31 belong to no field here.
    static constexpr std::size_t NorthHemisphere = 24, NorthFirst = 25, NorthLast = 26;
    static constexpr std::size_t SouthHemisphere = 32, SouthFirst = 33, SouthLast = 34;
    static constexpr int AlwaysExcludedBase = 99999;
    static constexpr int HighBase = 10000;
};

}  // namespace kestrove
