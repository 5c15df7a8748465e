#include "model/FilterTags.h"

#include <array>
#include <string>

#include "base/TextUtil.h"

namespace kestrove {

Tag markedFilterTag(std::string_view line) {
    if (!beginsWith(line, tag::kMark) || line.size() == tag::kMark.size()) return Tag::None;
    std::string_view word = line.substr(tag::kMark.size());
    // The first letter rules out most words at once.
    const char first = lowerAscii(word.front());
    for (const tag::TagWord& entry : tag::kWords) {
        if (lowerAscii(entry.Word.front()) == first && beginsWith(word, entry.Word))
            return entry.Kind;
    }
    return Tag::None;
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

}  // namespace kestrove
