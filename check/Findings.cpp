#include "check/Findings.h"

#include <algorithm>

namespace kestrove {

void Findings::error(const std::filesystem::path& file, std::size_t line, std::string text) {
    add({file, line, Severity::Error, std::move(text)});
}

void Findings::warning(const std::filesystem::path& file, std::size_t line, std::string text) {
    add({file, line, Severity::Warning, std::move(text)});
}

void Findings::add(Finding finding) {
    if (std::find(files_.begin(), files_.end(), finding.file) == files_.end())
        files_.push_back(finding.file);
    if (finding.severity == Severity::Error) ++errors_;
    list_.push_back(std::move(finding));
}

std::vector<Finding> Findings::inOrder() const {
    std::vector<Finding> ordered = list_;
    auto rank = [&](const std::filesystem::path& file) {
        return std::find(files_.begin(), files_.end(), file) - files_.begin();
    };
    std::stable_sort(ordered.begin(), ordered.end(), [&](const Finding& a, const Finding& b) {
        if (a.file != b.file) return rank(a.file) < rank(b.file);
        return a.line < b.line;
    });
    return ordered;
}

}  // namespace kestrove
