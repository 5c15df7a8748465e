// The filter tag vocabulary of the master file as one table: each tag's word, its partner,
// the lines it owns, where its name stands, the group of airspace it marks, and how the
// window offers that group. The scan, the filter pass, the check and the map all read it.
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

// The group of airspace a record of the master file stands in, as its tags mark it.
enum class TagGroup {
    None,
    WaveBox,       // a wave box, after its WAVE tag
    WaveBoundary,  // its thin boundary slices, after its WAVEB tag
    LoAExcluded,   // sectors as they are without a Letter of Agreement (LOAE)
    LoAIncluded,   // the same sectors as the Letter divides them (LOAI)
    RAA,
    GasVents,
    HIRTAs,
    RadioMasts,
    MATZs,
    Microlights,
    Unlicensed,
    ClassGATZs,
    Feathers,
    GlidingSites,
};

enum class TagRole {
    Limit,       // the extent of the block that follows
    Heading,     // a heading, written out as a comment
    Item,        // one group, up to the next tag
    BlockStart,  // a group up to its end tag, whatever tags stand inside
    BlockEnd,
};

// The master's own lines that follow a tag and that the filter pass takes for its own.
enum class OwnedLines {
    None,
    Include,          // the group's INCLUDE line
    IncludeAndClass,  // its INCLUDE line, then the CLASS line of the whole block
};

struct TagRow {
    Tag Kind = Tag::None;
    std::string_view Word = {};  // after "#FILTERTAG ", compared ignoring case
    TagRole Role = TagRole::Item;
    Tag Pair = Tag::None;  // the other tag of a pair: WAVE and WAVEB, LOAE and LOAI, a block's ends
    OwnedLines Owns = OwnedLines::None;
    std::size_t NameColumn = 0;  // where the entry's name starts; 0 when the tag has none
    TagGroup Group = TagGroup::None;
    std::string_view GroupName = {};  // the group as map files name it: "Wave boxes"
    std::string_view Noun = {};       // the group's entries in a message: "wave box"
    // The window control that chooses the group, its caption, and the tooltip saying what the
    // group is, for a pilot who meets the term for the first time.
    std::string_view Control = {};
    std::string_view Label = {};
    std::string_view Tooltip = {};
};

namespace tag {

// Every tag line begins with this; the word after it tells the tag.
inline constexpr std::string_view kMark = "#FILTERTAG ";

inline constexpr std::string_view kWaveBoxTip =
    "Wave boxes: airspace that can be opened for gliders to climb in wave, by arrangement "
    "with ATC. A Boundary adds thin slices round its box to help a moving map find the edge.";
inline constexpr std::string_view kLoATip =
    "Letters of Agreement: local agreements that let gliders into parts of controlled "
    "airspace on set terms. Include only those you are briefed on.";

// No word is the beginning of another, so a line is at most one tag.
inline constexpr TagRow kRows[] = {
    {.Kind = Tag::Limit, .Word = "LIMIT ", .Role = TagRole::Limit},
    {.Kind = Tag::Heading, .Word = "TITLEL ", .Role = TagRole::Heading, .NameColumn = 19},
    {.Kind = Tag::WaveBox,
     .Word = "WAVE ",
     .Pair = Tag::WaveBoundary,
     .Owns = OwnedLines::Include,
     .NameColumn = 17,
     .Group = TagGroup::WaveBox,
     .GroupName = "Wave boxes",
     .Noun = "wave box",
     .Control = "CLBWaveBox",
     .Tooltip = kWaveBoxTip},
    {.Kind = Tag::WaveBoundary,
     .Word = "WAVEB",
     .Pair = Tag::WaveBox,
     .Owns = OwnedLines::Include,
     .Group = TagGroup::WaveBoundary,
     .GroupName = "Wave box boundaries"},
    {.Kind = Tag::RAA,
     .Word = "RAA",
     .Owns = OwnedLines::Include,
     .NameColumn = 16,
     .Group = TagGroup::RAA,
     .GroupName = "Radio advisory areas",
     .Noun = "radio advisory area",
     .Control = "CLBRAA",
     .Tooltip = "Radio advisory areas: a call to the unit named is advised. Untick an area to "
                "leave it out of the file."},
    {.Kind = Tag::LoAExclude,
     .Word = "LOAE",
     .Pair = Tag::LoAInclude,
     .Owns = OwnedLines::Include,
     .NameColumn = 17,
     .Group = TagGroup::LoAExcluded,
     .GroupName = "Sectors without a Letter of Agreement",
     .Noun = "Letter of Agreement",
     .Control = "CLBLoA",
     .Tooltip = kLoATip},
    {.Kind = Tag::LoAInclude,
     .Word = "LOAI",
     .Pair = Tag::LoAExclude,
     .Owns = OwnedLines::Include,
     .Group = TagGroup::LoAIncluded,
     .GroupName = "Sectors of a Letter of Agreement"},
    {.Kind = Tag::GasVentsStart,
     .Word = "GVSS",
     .Role = TagRole::BlockStart,
     .Pair = Tag::GasVentsEnd,
     .Group = TagGroup::GasVents,
     .GroupName = "Gas vents",
     .Noun = "gas vent",
     .Control = "IncGVSsCB",
     .Label = "Include Gas Vents",
     .Tooltip = "Gas venting sites, where gas may be vented upwards at high pressure."},
    {.Kind = Tag::GasVentsEnd,
     .Word = "GVSE",
     .Role = TagRole::BlockEnd,
     .Pair = Tag::GasVentsStart},
    {.Kind = Tag::HIRTAsStart,
     .Word = "HIRTAS",
     .Role = TagRole::BlockStart,
     .Pair = Tag::HIRTAsEnd,
     .Group = TagGroup::HIRTAs,
     .GroupName = "HIRTAs",
     .Noun = "HIRTA",
     .Control = "IncHIRTAsCB",
     .Label = "Include HIRTAs",
     .Tooltip = "High Intensity Radio Transmission Areas: radio fields strong enough to upset "
                "a glider's radio and instruments."},
    {.Kind = Tag::HIRTAsEnd, .Word = "HIRTAE", .Role = TagRole::BlockEnd, .Pair = Tag::HIRTAsStart},
    {.Kind = Tag::RadioMastsStart,
     .Word = "RTMS",
     .Role = TagRole::BlockStart,
     .Pair = Tag::RadioMastsEnd,
     .Group = TagGroup::RadioMasts,
     .GroupName = "Radio masts",
     .Noun = "radio mast",
     .Control = "IncRTMsCB",
     .Label = "Include Radio Masts",
     .Tooltip = "Tall radio masts, obstacles to keep clear of when low."},
    {.Kind = Tag::RadioMastsEnd,
     .Word = "RTME",
     .Role = TagRole::BlockEnd,
     .Pair = Tag::RadioMastsStart},
    {.Kind = Tag::MATZsStart,
     .Word = "MATZS",
     .Role = TagRole::BlockStart,
     .Pair = Tag::MATZsEnd,
     .Group = TagGroup::MATZs,
     .GroupName = "MATZs",
     .Noun = "MATZ",
     .Control = "IncMATZsCB",
     .Label = "Include MATZs",
     .Tooltip = "Military Aerodrome Traffic Zones: crossing is allowed, but a call to the "
                "military airfield first is strongly advised."},
    {.Kind = Tag::MATZsEnd, .Word = "MATZE", .Role = TagRole::BlockEnd, .Pair = Tag::MATZsStart},
    {.Kind = Tag::MicrolightsStart,
     .Word = "ULTRAS",
     .Role = TagRole::BlockStart,
     .Pair = Tag::MicrolightsEnd,
     .Owns = OwnedLines::IncludeAndClass,
     .Group = TagGroup::Microlights,
     .GroupName = "Microlight strips",
     .Noun = "microlight strip",
     .Control = "RGMicrolight",
     .Label = "Microlight Strips",
     .Tooltip = "Microlight strips: enter their zones as Class D or Class G, or leave them "
                "out of the file."},
    {.Kind = Tag::MicrolightsEnd,
     .Word = "ULTRAE",
     .Role = TagRole::BlockEnd,
     .Pair = Tag::MicrolightsStart},
    {.Kind = Tag::UnlicensedStart,
     .Word = "NONATZS",
     .Role = TagRole::BlockStart,
     .Pair = Tag::UnlicensedEnd,
     .Group = TagGroup::Unlicensed,
     .GroupName = "Unlicensed airfields",
     .Noun = "unlicensed airfield",
     .Control = "RGUnlicenced",
     .Label = "Unlicenced Airfields",
     .Tooltip = "Unlicensed airfields: enter their zones as Class D or Class G, or leave them "
                "out of the file."},
    {.Kind = Tag::UnlicensedEnd,
     .Word = "NONATZE",
     .Role = TagRole::BlockEnd,
     .Pair = Tag::UnlicensedStart},
    {.Kind = Tag::ATZsStart,
     .Word = "ATZS",
     .Role = TagRole::BlockStart,
     .Pair = Tag::ATZsEnd,
     .Group = TagGroup::ClassGATZs,
     .GroupName = "Class G ATZs",
     .Noun = "Class G ATZ",
     .Control = "RGATZs",
     .Label = "Class G ATZs",
     .Tooltip = "Aerodrome Traffic Zones of airfields in Class G airspace. 'Lift to Class D' "
                "enters them as Class D, so that a moving map warns of them as of controlled "
                "airspace."},
    {.Kind = Tag::ATZsEnd, .Word = "ATZE", .Role = TagRole::BlockEnd, .Pair = Tag::ATZsStart},
    {.Kind = Tag::Feathers,
     .Word = "Feathers",
     .Owns = OwnedLines::Include,
     .Group = TagGroup::Feathers,
     .GroupName = "ILS feathers",
     .Noun = "ILS feather",
     .Control = "RGILS",
     .Label = "ILS Feathers",
     .Tooltip = "ILS feathers: the approach paths drawn off the runways of airfields with an "
                "instrument landing system. Enter them like their ATZ, as Class G, or leave "
                "them out."},
    {.Kind = Tag::GlidingSitesStart,
     .Word = "GCATZS",
     .Role = TagRole::BlockStart,
     .Pair = Tag::GlidingSitesEnd,
     .Group = TagGroup::GlidingSites,
     .GroupName = "Gliding sites",
     .Noun = "gliding site",
     .Control = "ExcludeGCCB",
     .Label = "Exclude Gliding Clubs",
     .Tooltip = "Leaves every gliding site out of the file, to save space."},
    {.Kind = Tag::GlidingSitesEnd,
     .Word = "GCATZE",
     .Role = TagRole::BlockEnd,
     .Pair = Tag::GlidingSitesStart},
};

constexpr bool rowsInTagOrder() {
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<std::size_t>(kRows[i].Kind) != i + 1) return false;
    return true;
}
static_assert(rowsInTagOrder(), "the row of a tag is found by its value");

constexpr bool everyGroupNamed() {
    for (int group = 1; group <= static_cast<int>(TagGroup::GlidingSites); ++group) {
        bool named = false;
        for (const TagRow& row : kRows)
            named = named || (static_cast<int>(row.Group) == group && !row.GroupName.empty());
        if (!named) return false;
    }
    return true;
}
static_assert(everyGroupNamed(), "map files name the group of every record");

// The club names inside the gliding-site block stand after "TITLE=".
inline constexpr std::size_t kClubNameColumn = 7;

}  // namespace tag

// The row of a tag other than Tag::None.
constexpr const TagRow& tagRow(Tag kind) {
    return tag::kRows[static_cast<std::size_t>(kind) - 1];
}

// The group as map files name it: "Wave boxes", "Gliding sites"; "Airspace" for none.
std::string_view groupName(TagGroup group);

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

// The name of the entry a tag line makes, from its name column (at most 99 characters);
// empty for a tag without one.
std::string_view entryName(Tag kind, std::string_view line);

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

// Which group the lines after each tag stand in: an item's group lasts to the next tag, a
// block's to its end tag, and an item inside a block returns to the block after it.
class GroupTracker {
  public:
    void tag(Tag kind);
    TagGroup group() const { return item_ != TagGroup::None ? item_ : block_; }

  private:
    TagGroup block_ = TagGroup::None;
    TagGroup item_ = TagGroup::None;
};

// Told of each tag line as the filter pass meets it, before the pass rewrites it.
class TagListener {
  public:
    virtual ~TagListener() = default;
    virtual void tagLine(Tag kind, std::string_view line) = 0;
};

}  // namespace kestrove
