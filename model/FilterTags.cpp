#include "model/FilterTags.h"

#include <array>
#include <string>

#include "base/TextUtil.h"

namespace kestrove {

Tag markedFilterTag(std::string_view line) {
    // The mark's first eight bytes at once, then the rest: most lines with a "#" are comments.
    static constexpr ShortKeyword kMarkStart{tag::kMark.substr(0, 8)};
    if (!kMarkStart.begins(line) || !beginsWith(line, tag::kMark) ||
        line.size() == tag::kMark.size())
        return Tag::None;
    std::string_view word = line.substr(tag::kMark.size());
    // The first letter rules out most words at once.
    const char first = lowerAscii(word.front());
    for (const tag::TagWord& entry : tag::kWords) {
        if (lowerAscii(entry.Word.front()) == first && beginsWith(word, entry.Word))
            return entry.Kind;
    }
    return Tag::None;
}

namespace {

bool readField(std::string_view line, std::size_t first, std::size_t last, int& value,
               std::string_view& unreadable) {
    std::string_view text = columns(line, first, last);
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

std::string_view tagText(Tag kind) {
    // Made once: the mark and each word side by side, so every text stands once in the source.
    static const std::array<std::string, std::size(tag::kWords)> texts = [] {
        std::array<std::string, std::size(tag::kWords)> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = std::string(tag::kMark) + std::string(tag::kWords[i].Word);
        return made;
    }();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (tag::kWords[i].Kind == kind) return texts[i];
    }
    return {};
}

std::string_view tagName(Tag kind) {
    std::string_view text = tagText(kind);
    if (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace kestrove
