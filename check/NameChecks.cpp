#include <algorithm>
#include <string>
#include <string_view>

#include "base/TextUtil.h"
#include "check/Checks.h"

namespace kestrove {
namespace {

std::string inQuotes(std::string_view name) {
    return "\"" + visible(name) + "\"";
}

}  // namespace

// Sorted by their letters ignoring case, the names that begin with a name follow it directly,
// so each pair is found without comparing every name with every other.
void checkGroupNames(const std::filesystem::path& master, const std::vector<NamedLine>& names,
                     std::string_view kind, bool byPrefix, Findings& findings) {
    struct Sorted {
        std::string key;
        const NamedLine* entry;
    };
    std::vector<Sorted> sorted;
    for (const NamedLine& named : names)
        if (!named.name.empty()) sorted.push_back({loweredAscii(named.name), &named});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Sorted& a, const Sorted& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = i + 1; j < sorted.size(); ++j) {
            const bool same = sorted[j].key == sorted[i].key;
            if (!same && !(byPrefix && std::string_view(sorted[j].key).starts_with(sorted[i].key)))
                break;
            // Told at the later of the two lines, naming the earlier.
            const NamedLine* first = sorted[i].entry;
            const NamedLine* second = sorted[j].entry;
            if (second->line < first->line) std::swap(first, second);
            std::string text = "the " + std::string(kind) + " " + inQuotes(second->name);
            const std::string other = "line " + std::to_string(first->line);
            if (same)
                text += " has the same name as the one on " + other;
            else if (second->name.size() > first->name.size())
                text +=
                    " begins with " + inQuotes(first->name) + ", the name of the one on " + other;
            else
                text += " is the beginning of " + inQuotes(first->name) +
                        ", the name of the one on " + other;
            text += byPrefix ? ": saved names are matched by their beginning, so choosing one "
                               "chooses both"
                             : ": only the later can be the home club";
            findings.error(master, second->line, text);
        }
    }
}

}  // namespace kestrove
