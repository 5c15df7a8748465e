#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Dialogs.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "check/Checks.h"
#include "engine/ScanSource.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeywords.h"

namespace kestrove {
namespace {

// Turns what the reader made of each line into findings, and keeps the saved lines' places.
class SettingsFindings : public SettingsReport {
  public:
    SettingsFindings(const std::filesystem::path& file, Findings& findings)
        : file_(file), findings_(findings) {}

    void keyword(std::size_t line, std::string_view keyword) override {
        if (keyword == keyword::kHome) homeLine = line;
    }
    void section(std::size_t line, std::string_view text) override {
        if (!isSettingsSection(text))
            findings_.warning(file_, line,
                              quotedText(text) +
                                  " is not a section of the settings file: the line is "
                                  "passed over");
    }
    void savedLine(std::size_t line, std::string_view) override { savedLines.push_back(line); }
    void valueChanged(std::size_t line, std::string_view message) override {
        findings_.error(file_, line, std::string(message));
    }

    std::vector<std::size_t> savedLines;  // the line of each saved line, in order
    std::size_t homeLine = 0;

  private:
    const std::filesystem::path& file_;
    Findings& findings_;
};

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// A saved line that names nothing: either its group has left the master file, or it was
// meant as a keyword.
std::string unmatchedText(std::string_view saved) {
    const std::string_view trimmed = saved.substr(saved.find_first_not_of(" \t"));
    if (trimmed.size() < saved.size()) {
        if (std::optional<std::string_view> word = settingsKeywordOf(trimmed))
            return "the line begins with a blank, so it is read as a saved name and not as " +
                   std::string(*word);
    }
    return quotedText(saved) +
           " names no wave box, Letter of Agreement or radio advisory area of the master "
           "file: that group has left it";
}

}  // namespace

void checkSettings(const std::filesystem::path& settings, const std::filesystem::path& master,
                   Findings& findings) {
    SelectionModel model;
    SavedLines saved;
    SettingsFindings report(settings, findings);
    TextReader reader(settings);
    for (const KestroveError& error : LoadSettings(reader, model.options, saved, &report))
        findings.error(settings, error.line(), error.detail());

    // The saved names are matched as the start-up matches them; an unreadable master file is
    // told by its own check.
    std::vector<bool> used;
    try {
        // The scan shows its findings; the master file's own check tells them already.
        SilentDialogs silent;
        clearLists(model);
        ScanSource(master, saved, model, silent, &used);
    } catch (const KestroveError&) {
        return;
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (!used[i] && !blank(saved[i]))
            findings.warning(settings, report.savedLines[i], unmatchedText(saved[i]));
    }
    if (!model.options.HomeClub.empty() && model.options.HomeClubIndex == 0)
        findings.warning(settings, report.homeLine,
                         "no gliding club of the master file is called \"" +
                             visible(model.options.HomeClub) + "\"");
}

}  // namespace kestrove
