#include <algorithm>
#include <string>
#include <string_view>

#include "base/TextUtil.h"
#include "check/Checks.h"

namespace kestrove {
namespace {

void tell(const std::filesystem::path& master, const NamedLine& one, const NamedLine& other,
          bool same, std::string_view kind, bool byPrefix, Findings& findings) {
    // Told at the later of the two lines, naming the earlier.
    const NamedLine* first = &one;
    const NamedLine* second = &other;
    if (second->line < first->line) std::swap(first, second);
    std::string text = "the " + std::string(kind) + " " + quotedText(second->name);
    const std::string line = "line " + std::to_string(first->line);
    if (same)
        text += " has the same name as the one on " + line;
    else if (second->name.size() > first->name.size())
        text += " begins with " + quotedText(first->name) + ", the name of the one on " + line;
    else
        text +=
            " is the beginning of " + quotedText(first->name) + ", the name of the one on " + line;
    text += byPrefix ? ": saved names are matched by their beginning, so choosing one chooses both"
                     : ": only the later can be the home club";
    findings.error(master, second->line, text);
}

}  // namespace

// Sorted by their letters ignoring case, equal names stand together and a name that begins
// another stands before it, so each fault is found without comparing every name with every
// other. Each entry is told once at most for each kind of fault, against the first entry of
// that name: a file of a thousand copies of one name gets a thousand findings, not a million.
void checkGroupNames(const std::filesystem::path& master, const std::vector<NamedLine>& names,
                     std::string_view kind, bool byPrefix, Findings& findings) {
    struct Sorted {
        std::string key;
        const NamedLine* entry;
    };
    std::vector<Sorted> sorted;
    for (const NamedLine& named : names)
        if (!named.name.empty()) sorted.push_back({loweredAscii(named.name), &named});
    // Stable: of equal names, the first in the file comes first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Sorted& a, const Sorted& b) { return a.key < b.key; });
    // The first entries of the shorter names that begin the one being looked at, longest last.
    std::vector<const Sorted*> beginnings;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t end = i + 1;
        while (end < sorted.size() && sorted[end].key == sorted[i].key) ++end;
        for (std::size_t k = i + 1; k < end; ++k)
            tell(master, *sorted[i].entry, *sorted[k].entry, true, kind, byPrefix, findings);
        if (byPrefix) {
            while (!beginnings.empty() &&
                   !std::string_view(sorted[i].key).starts_with(beginnings.back()->key))
                beginnings.pop_back();
            if (!beginnings.empty()) {
                for (std::size_t k = i; k < end; ++k)
                    tell(master, *beginnings.back()->entry, *sorted[k].entry, false, kind, byPrefix,
                         findings);
            }
            beginnings.push_back(&sorted[i]);
        }
        i = end;
    }
}

}  // namespace kestrove
