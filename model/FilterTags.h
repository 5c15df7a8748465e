// The filter tag vocabulary of the master file, the columns its tags carry, and the one test
// that tells which tag a line is.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace kestrove {

enum class Tag {
    None,  // not a filter tag line
    Limit,
    Heading,
    WaveBox,
    WaveBoundary,
    RAA,
    LoAExclude,
    LoAInclude,
    GasVentsStart,
    GasVentsEnd,
    HIRTAsStart,
    HIRTAsEnd,
    RadioMastsStart,
    RadioMastsEnd,
    MATZsStart,
    MATZsEnd,
    MicrolightsStart,
    MicrolightsEnd,
    UnlicensedStart,
    UnlicensedEnd,
    ATZsStart,
    ATZsEnd,
    Feathers,
    GlidingSitesStart,
    GlidingSitesEnd,
};

namespace tag {

// Every tag line begins with this; the word after it tells the tag.
inline constexpr std::string_view kMark = "#FILTERTAG ";

struct TagWord {
    std::string_view Word;  // after kMark, compared ignoring case
    Tag Kind;
};

// No word is the beginning of another, so a line is at most one tag.
inline constexpr TagWord kWords[] = {
    {"LIMIT ", Tag::Limit},
    {"TITLEL ", Tag::Heading},
    {"WAVE ", Tag::WaveBox},
    {"WAVEB", Tag::WaveBoundary},
    {"RAA", Tag::RAA},
    {"LOAE", Tag::LoAExclude},
    {"LOAI", Tag::LoAInclude},
    {"GVSS", Tag::GasVentsStart},
    {"GVSE", Tag::GasVentsEnd},
    {"HIRTAS", Tag::HIRTAsStart},
    {"HIRTAE", Tag::HIRTAsEnd},
    {"RTMS", Tag::RadioMastsStart},
    {"RTME", Tag::RadioMastsEnd},
    {"MATZS", Tag::MATZsStart},
    {"MATZE", Tag::MATZsEnd},
    {"ULTRAS", Tag::MicrolightsStart},
    {"ULTRAE", Tag::MicrolightsEnd},
    {"NONATZS", Tag::UnlicensedStart},
    {"NONATZE", Tag::UnlicensedEnd},
    {"ATZS", Tag::ATZsStart},
    {"ATZE", Tag::ATZsEnd},
    {"Feathers", Tag::Feathers},
    {"GCATZS", Tag::GlidingSitesStart},
    {"GCATZE", Tag::GlidingSitesEnd},
};

// Columns at which the names start.
inline constexpr std::size_t kHeadingColumn = 19;
inline constexpr std::size_t kWaveBoxNameColumn = 17;
inline constexpr std::size_t kRAANameColumn = 16;
inline constexpr std::size_t kLoANameColumn = 17;
inline constexpr std::size_t kClubNameColumn = 7;  // after "TITLE="

}  // namespace tag

// The tag of a line that begins with the mark's "#".
Tag markedFilterTag(std::string_view line);

// The tag a line begins with, ignoring case; Tag::None for any other line. Inline: the scan
// and the filter pass ask it of every line, and one byte answers for most.
inline Tag filterTagOf(std::string_view line) {
    return !line.empty() && line.front() == tag::kMark.front() ? markedFilterTag(line) : Tag::None;
}

// The whole tag text as the master file spells it.
std::string_view tagText(Tag kind);
// The tag as a message names it: without the blank some tags end in.
std::string_view tagName(Tag kind);

inline constexpr std::string_view kEndLine = "END";
inline constexpr std::string_view kTitlePrefix = "TITLE=";

// Fixed fields of a "#FILTERTAG LIMIT " line, in columns counted from 1.
struct LimitFields {
    static constexpr std::size_t kBaseFirst = 18, kBaseLast = 22;
    static constexpr std::size_t kNorthHemisphere = 24, kNorthFirst = 25, kNorthLast = 26;
    static constexpr std::size_t kSouthHemisphere = 32, kSouthFirst = 33, kSouthLast = 34;
    static constexpr int kAlwaysExcludedBase = 99999;
    static constexpr int kHighBase = 10000;
};

// What a LIMIT line says: the block's base in feet and its extent in whole degrees, south of
// the equator negative.
struct LimitValues {
    int base = 0;
    int north = 0;
    int south = 0;
};

// The fields of a LIMIT line, or nothing with unreadable set to the field's text when one is
// not a number.
std::optional<LimitValues> readLimitFields(std::string_view line, std::string_view& unreadable);

// The pairing of the wave box and LoA tags: each opening tag (WAVE, LOAE) needs one closing
// tag (WAVEB, LOAI) before the next opening one. A last pair left open at the end is whole.
class TagPair {
  public:
    // Each is false when its tag breaks the pairing.
    bool opening() { return !std::exchange(open_, true); }
    bool closing() { return std::exchange(open_, false); }

  private:
    bool open_ = false;
};

}  // namespace kestrove
