#include "engine/ScanSource.h"

#include "engine/FilterTags.h"
#include "engine/Messages.h"
#include "engine/TextFile.h"
#include "engine/TextUtil.h"

namespace kestrove {
namespace {

// Watches one pair of tags (WAVE/WAVEB, LOAE/LOAI) for the first place it breaks.
struct PairWatch {
    bool open = false;
    std::size_t brokenAt = 0;

    void opening(std::size_t line) {
        if (open) breakAt(line);
        open = true;
    }
    void closing(std::size_t line) {
        if (!open) breakAt(line);
        open = false;
    }
    void breakAt(std::size_t line) {
        if (brokenAt == 0) brokenAt = line;
    }
};

// An empty name would match every saved line, so it matches none.
bool savedLineNames(std::string_view saved, std::string_view name) {
    return !name.empty() && beginsWith(saved, name);
}

class Scan {
public:
    Scan(const SavedLines& savedLines, SelectionModel& model)
        : saved_(savedLines), model_(model) {}

    void examine(const std::string& line, std::size_t lineNumber) {
        position_ = static_cast<int>(lineNumber);
        if (beginsWith(line, tag::WaveBox)) addWaveBox(line);
        if (beginsWith(line, tag::WaveBoundary)) markBoundary();
        if (beginsWith(line, tag::RAA)) addRAA(line);
        if (beginsWith(line, tag::LoAExclude)) addLoA(line);
        if (beginsWith(line, tag::LoAInclude)) markLoAInclude();
        if (beginsWith(line, tag::GlidingSitesStart)) inGlidingSites_ = true;
        if (beginsWith(line, tag::GlidingSitesEnd)) inGlidingSites_ = false;
        if (inGlidingSites_ && beginsWith(line, kTitlePrefix)) addClub(line);
        watchPairs(line, lineNumber);
    }

    PairWatch waves, loas;

private:
    void addWaveBox(const std::string& line) {
        WaveBoxEntry entry;
        entry.Name = std::string(textFrom(line, tag::WaveBoxNameColumn));
        entry.StartPos = position_;
        std::size_t nameItem = model_.waveBoxList.size();
        model_.waveBoxList.append(entry.Name, false);
        model_.waveBoxList.append(entry.Name + kBoundaryItemSuffix, false, false);
        for (const std::string& saved : saved_) {
            if (!savedLineNames(saved, entry.Name)) continue;
            if (saved.size() > entry.Name.size() && saved[entry.Name.size()] == 'M') {
                entry.Enabled = true;
                entry.Boundaries = false;
                model_.waveBoxList.setEnabled(nameItem + 1, true);
                model_.waveBoxList.setChecked(nameItem, true);
            } else {
                entry.Boundaries = true;
                model_.waveBoxList.setChecked(nameItem + 1, true);
            }
        }
        model_.waveBoxes.push_back(std::move(entry));
    }

    void markBoundary() {
        if (!model_.waveBoxes.empty()) model_.waveBoxes.back().BoundaryPos = position_;
    }

    void addRAA(const std::string& line) {
        RAAEntry entry;
        entry.Name = std::string(textFrom(line, tag::RAANameColumn));
        entry.Position = position_;
        model_.raaList.append(entry.Name, true);
        applySavedChoice(entry.Name, entry.Enabled, model_.raaList, false);
        model_.raas.push_back(std::move(entry));
    }

    void addLoA(const std::string& line) {
        LoAEntry entry;
        entry.Name = std::string(textFrom(line, tag::LoANameColumn));
        entry.ExcludePos = position_;
        model_.loaList.append(entry.Name, false);
        applySavedChoice(entry.Name, entry.Enabled, model_.loaList, true);
        model_.loas.push_back(std::move(entry));
    }

    // A saved line naming the entry (its last item) flips it to the saved state.
    void applySavedChoice(const std::string& name, bool& enabled, CheckListModel& list,
                          bool savedState) {
        for (const std::string& saved : saved_) {
            if (!savedLineNames(saved, name)) continue;
            enabled = savedState;
            list.setChecked(list.size() - 1, savedState);
        }
    }

    void markLoAInclude() {
        if (!model_.loas.empty()) model_.loas.back().IncludePos = position_;
    }

    void addClub(const std::string& line) {
        std::string name = line.substr(tag::ClubNameColumn - 1);
        model_.GlidingClubs.push_back(name);
        model_.homeClubChoice.items.push_back(name);
        // An unnamed club never stands for "no home club".
        if (!name.empty() && equalsIgnoreCase(name, model_.options.HomeClub)) {
            model_.options.HomeClubIndex = static_cast<int>(model_.GlidingClubs.size());
            model_.homeClubChoice.selected = model_.options.HomeClubIndex;
        }
    }

    void watchPairs(const std::string& line, std::size_t lineNumber) {
        if (beginsWith(line, tag::WaveBox)) waves.opening(lineNumber);
        if (beginsWith(line, tag::WaveBoundary)) waves.closing(lineNumber);
        if (beginsWith(line, tag::LoAExclude)) loas.opening(lineNumber);
        if (beginsWith(line, tag::LoAInclude)) loas.closing(lineNumber);
    }

    const SavedLines& saved_;
    SelectionModel& model_;
    int position_ = 0;
    bool inGlidingSites_ = false;
};

}  // namespace

std::string amendmentText(std::string_view header) {
    std::size_t found = header.find(".sua");
    if (found == std::string_view::npos || found <= 4) return {};
    return std::string(header.substr(4, found - 4));
}

ScanFindings ScanSource(const std::filesystem::path& masterFile, const SavedLines& savedLines,
                SelectionModel& model, Dialogs& dialogs) {
    TextReader reader(masterFile);
    std::string line;
    bool haveLine = reader.readLine(line);
    model.caption = kCaptionPrefix + amendmentText(line);
    Scan scan(savedLines, model);
    // The header is examined like any line but cannot end the file.
    bool reachedEnd = false;
    while (haveLine) {
        scan.examine(line, reader.lineNumber());
        haveLine = reader.readLine(line);
        if (haveLine && equalsIgnoreCase(line, kEndLine)) {
            reachedEnd = true;
            break;
        }
    }
    std::string file = masterFile.string();
    // A last wave box or LoA left open pairs correctly, so only a break before is told.
    ScanFindings findings{scan.waves.brokenAt, scan.loas.brokenAt, !reachedEnd};
    if (findings.waveTagsOutOfStepAt > 0)
        dialogs.showMessage(waveTagsOutOfStepMessage(file, findings.waveTagsOutOfStepAt));
    if (findings.loaTagsOutOfStepAt > 0)
        dialogs.showMessage(loaTagsOutOfStepMessage(file, findings.loaTagsOutOfStepAt));
    if (findings.noEndLine) dialogs.showMessage(noEndLineMessage(file));
    return findings;
}

}  // namespace kestrove
