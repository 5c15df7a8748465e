#include "tnp/FilterTags.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/TextUtil.h"

namespace kestrove {

namespace {

// The tags by the first letter of their word, each with its word as one small word: most
// letters begin one or two.
struct TagByLetter {
    Tag kind = Tag::None;
    ShortKeyword word{""};
};
using TagsByLetter = std::array<std::array<TagByLetter, 4>, 26>;

consteval TagsByLetter tagsByLetter() {
    TagsByLetter made{};
    for (const TagRow& row : tag::kRows) {
        const char c = row.Word.front();
        const std::size_t letter = static_cast<std::size_t>((c >= 'a' ? c - 'a' : c - 'A'));
        for (TagByLetter& slot : made[letter]) {
            if (slot.kind == Tag::None) {
                slot = {row.Kind, ShortKeyword(row.Word)};
                break;
            }
        }
    }
    return made;
}

constexpr TagsByLetter kTagsByLetter = tagsByLetter();
constexpr bool wordsFitOneWord() {
    for (const TagRow& row : tag::kRows)
        if (row.Word.size() > 8) return false;
    return true;
}
static_assert(wordsFitOneWord(), "a tag's word is told by its first eight bytes");

}  // namespace

Tag markedFilterTag(std::string_view line) {
    // "#FILTERTAG " and the tag's word, sixteen bytes or more of any tag line, tested eight
    // at a time: most lines with a "#" are comments, and the first word says so.
    static constexpr ShortKeyword kMarkStart{tag::kMark.substr(0, 8)};
    static constexpr ShortKeyword kMarkEnd{tag::kMark.substr(8)};
    if (line.size() <= tag::kMark.size() || !kMarkStart.begins(line) ||
        !kMarkEnd.begins(line.substr(8)))
        return Tag::None;
    const std::string_view word = line.substr(tag::kMark.size());
    const auto letter = static_cast<unsigned char>(lowerAscii(word.front()) - 'a');
    if (letter >= 26) return Tag::None;
    const std::uint64_t leading = leadingWord(word);
    for (const TagByLetter& candidate : kTagsByLetter[letter]) {
        if (candidate.kind == Tag::None) break;
        if ((std::endian::native == std::endian::little ? candidate.word.matches(leading)
                                                        : candidate.word.begins(word)) &&
            word.size() >= tagRow(candidate.kind).Word.size())
            return candidate.kind;
    }
    return Tag::None;
}

namespace {

bool readField(std::string_view line, std::size_t first, std::size_t last, int& value,
               std::string_view& unreadable) {
    std::string_view text = columns(line, first, last);
    // Digits only, as the master writes its limits, read at once; anything else as the
    // platform reads a number.
    if (!text.empty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        value = 0;
        for (char c : text) value = value * 10 + (c - '0');
        return true;
    }
    if (parseInteger(text, value)) return true;
    unreadable = text;
    return false;
}

// Only an upper-case S means south.
int withHemisphere(std::string_view line, std::size_t column, int degrees) {
    return columns(line, column, column) == "S" ? -degrees : degrees;
}

}  // namespace

std::optional<LimitValues> readLimitFields(std::string_view line, std::string_view& unreadable) {
    LimitValues values;
    if (!readField(line, LimitFields::kBaseFirst, LimitFields::kBaseLast, values.base,
                   unreadable) ||
        !readField(line, LimitFields::kNorthFirst, LimitFields::kNorthLast, values.north,
                   unreadable) ||
        !readField(line, LimitFields::kSouthFirst, LimitFields::kSouthLast, values.south,
                   unreadable))
        return std::nullopt;
    values.north = withHemisphere(line, LimitFields::kNorthHemisphere, values.north);
    values.south = withHemisphere(line, LimitFields::kSouthHemisphere, values.south);
    return values;
}

std::string_view groupName(TagGroup group) {
    if (group != TagGroup::None)
        for (const TagRow& row : tag::kRows)
            if (row.Group == group && !row.GroupName.empty()) return row.GroupName;
    return "Airspace";
}

std::string_view tagText(Tag kind) {
    // Made once: the mark and each word side by side, so every text stands once in the source.
    static const std::array<std::string, std::size(tag::kRows)> texts = [] {
        std::array<std::string, std::size(tag::kRows)> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = std::string(tag::kMark) + std::string(tag::kRows[i].Word);
        return made;
    }();
    if (kind == Tag::None) return {};
    return texts[static_cast<std::size_t>(kind) - 1];
}

std::string_view tagName(Tag kind) {
    std::string_view text = tagText(kind);
    if (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::string_view entryName(Tag kind, std::string_view line) {
    if (kind == Tag::None) return {};
    const std::size_t column = tagRow(kind).NameColumn;
    return column == 0 ? std::string_view() : textFrom(line, column);
}

void GroupTracker::tag(Tag kind) {
    const TagRow& row = tagRow(kind);
    switch (row.Role) {
        case TagRole::BlockStart:
            block_ = row.Group;
            item_ = TagGroup::None;
            break;
        case TagRole::BlockEnd:
            block_ = TagGroup::None;
            item_ = TagGroup::None;
            break;
        case TagRole::Item:
            item_ = row.Group;
            break;
        default:
            // A LIMIT or a heading ends an item: the next wave box or LoA has a tag of its own.
            item_ = TagGroup::None;
            break;
    }
}

}  // namespace kestrove
