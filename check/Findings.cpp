/*
 * Both public calls build a Finding and pass it to add, which counts it by severity before the
 * teller, if there is one, hears of it.
 */
#include "check/Findings.h"

namespace kestrove {

void Findings::error(const std::filesystem::path& file, std::size_t line, std::string text) {
    add({file, line, Severity::Error, std::move(text)});
}

void Findings::warning(const std::filesystem::path& file, std::size_t line, std::string text) {
    add({file, line, Severity::Warning, std::move(text)});
}

void Findings::add(Finding finding) {
    ++(finding.severity == Severity::Error ? errors_ : warnings_);
    if (tell_) tell_(finding);
}

}  // namespace kestrove
