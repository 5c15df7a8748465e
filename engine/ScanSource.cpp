/*
 * Walks the master file line by line, header included, and turns tagged lines into model entries
 * with their check list items. An opening line adds an entry and applies the saved lines that name
 * it; a closing line only fills in a position on the entry added last, so the order of lines
 * matters. With a ScanProgress, changes to these entry lists go through its lock.
 */
#include "engine/ScanSource.h"

#include "base/PlatformFile.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "engine/Messages.h"
#include "engine/SavedLineIndex.h"
#include "tnp/FilterTags.h"
#include "tnp/PassView.h"

namespace kestrove {
namespace {

// The first place where one pair of tags (WAVE/WAVEB, LOAE/LOAI) breaks.
struct PairWatch {
    TagPair pair;
    std::size_t brokenAt = 0;

    void opening(std::size_t line) { note(pair.opening(), line); }
    void closing(std::size_t line) { note(pair.closing(), line); }
    void note(bool fits, std::size_t line) {
        if (!fits && brokenAt == 0) brokenAt = line;
    }
};

class Scan {
  public:
    Scan(const SavedLines& savedLines, SelectionModel& model, ScanProgress* progress)
        : saved_(savedLines), index_(savedLines), model_(model), progress_(progress) {}

    void examine(std::string_view line, std::size_t lineNumber) {
        position_ = static_cast<int>(lineNumber);
        switch (filterTagOf(line)) {
            case Tag::WaveBox:
                changeLists([&] { addWaveBox(line); });
                waves.opening(lineNumber);
                break;
            case Tag::WaveBoundary:
                changeLists([&] { markBoundary(); });
                waves.closing(lineNumber);
                break;
            case Tag::RAA:
                changeLists([&] { addRAA(line); });
                break;
            case Tag::LoAExclude:
                changeLists([&] { addLoA(line); });
                loas.opening(lineNumber);
                break;
            case Tag::LoAInclude:
                changeLists([&] { markLoAInclude(); });
                loas.closing(lineNumber);
                break;
            case Tag::GlidingSitesStart:
                inGlidingSites_ = true;
                break;
            case Tag::GlidingSitesEnd:
                inGlidingSites_ = false;
                break;
            default:
                if (inGlidingSites_ && tnp::startOf(line).title) addClub(line);
                break;
        }
    }

    PairWatch waves, loas;

    bool savedLineUsed(std::size_t line) const { return index_.used(line); }

  private:
    // A filter pass beside the scan reads the entry lists while they grow.
    template <typename Change>
    void changeLists(Change change) {
        // One change covers an entry and its list items, so a waiting pass finds them complete
        // once it gets the lock.
        if (progress_)
            progress_->change(change);
        else
            change();
    }

    void addWaveBox(std::string_view line) {
        WaveBoxEntry entry;
        entry.Name = std::string(entryName(Tag::WaveBox, line));
        entry.StartPos = position_;
        // A wave box takes two items, its name and then its boundary: in a list that started
        // empty, the third box has items 4 and 5.
        std::size_t nameItem = model_.waveBoxList.size();
        model_.waveBoxList.append(entry.Name, false);
        model_.waveBoxList.append(entry.Name + std::string(kBoundaryItemSuffix), false, false);
        for (std::size_t line : index_.linesNaming(entry.Name)) {
            const std::string& saved = saved_[line];
            // For an entry ABC the saved line ABCM has its M at index 3. Only a capital M counts,
            // though the name match ignores case; any other line is a boundary line. An M line
            // clears Boundaries, so M then B leaves both flags set on the entry, while B then M
            // leaves Boundaries false.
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
        // A boundary line before the first wave box is dropped; a second one for the same box
        // overwrites the position.
        if (!model_.waveBoxes.empty()) model_.waveBoxes.back().BoundaryPos = position_;
    }

    void addRAA(std::string_view line) {
        RAAEntry entry;
        entry.Name = std::string(entryName(Tag::RAA, line));
        entry.Position = position_;
        // A radio advisory area starts checked and a saved line turns it off; an LoA is the other
        // way round. The item must be appended first, because applySavedChoice changes the last
        // item of the list.
        model_.raaList.append(entry.Name, true);
        applySavedChoice(entry.Name, entry.Enabled, model_.raaList, false);
        model_.raas.push_back(std::move(entry));
    }

    void addLoA(std::string_view line) {
        LoAEntry entry;
        entry.Name = std::string(entryName(Tag::LoAExclude, line));
        entry.ExcludePos = position_;
        model_.loaList.append(entry.Name, false);
        applySavedChoice(entry.Name, entry.Enabled, model_.loaList, true);
        model_.loas.push_back(std::move(entry));
    }

    // A saved line naming the entry (its last item) flips it to the saved state.
    void applySavedChoice(const std::string& name, bool& enabled, CheckListModel& list,
                          bool savedState) {
        // Repeated saved lines set the same state again. The next search overwrites this result,
        // so the loop body must not search the index.
        for ([[maybe_unused]] std::size_t line : index_.linesNaming(name)) {
            enabled = savedState;
            list.setChecked(list.size() - 1, savedState);
        }
    }

    void markLoAInclude() {
        if (!model_.loas.empty()) model_.loas.back().IncludePos = position_;
    }

    void addClub(std::string_view line) {
        const std::string& name =
            model_.GlidingClubs.emplace_back(line.substr(tag::kClubNameColumn - 1));
        // An unnamed club never stands for "no home club".
        if (!name.empty() && equalsIgnoreCase(name, model_.options.HomeClub)) {
            // Counted from 1, as the size is taken after the club was added: a match on the third
            // club gives 3. A later club of the same name takes over.
            model_.options.HomeClubIndex = static_cast<int>(model_.GlidingClubs.size());
            model_.homeClubChoice.selected = model_.options.HomeClubIndex;
            if (progress_) progress_->homeClubFound();
        }
    }

    const SavedLines& saved_;
    SavedLineIndex index_;
    SelectionModel& model_;
    ScanProgress* progress_;
    int position_ = 0;
    bool inGlidingSites_ = false;
};

// Tells the progress that the scan has ended, however it ends: a pass waiting on it must not
// wait on after an error.
class EndOfScan {
  public:
    explicit EndOfScan(ScanProgress* progress) : progress_(progress) {}
    ~EndOfScan() {
        if (progress_) progress_->finish();
    }
    EndOfScan(const EndOfScan&) = delete;
    EndOfScan& operator=(const EndOfScan&) = delete;

  private:
    ScanProgress* progress_;
};

}  // namespace

std::string amendmentText(std::string_view header) {
    std::size_t found = header.find(".sua");
    // In 1234May.sua the mark is found at 7, so 3 characters from index 4 give May. In ab.sua it
    // is found at 2, where found - 4 would wrap round to a huge count and return ua.
    if (found == std::string_view::npos || found <= 4) return {};
    return std::string(header.substr(4, found - 4));
}

ScanFindings ScanSource(LineSource& master, const SavedLines& savedLines, SelectionModel& model,
                        Dialogs& dialogs, std::vector<bool>* savedLinesUsed,
                        ScanProgress* progress) {
    // Declared first so that it is destroyed last: the pass hears of the end after the messages
    // below, and also when reading the header throws.
    EndOfScan end(progress);
    std::string_view line;
    bool haveLine = master.next(line);
    model.caption = std::string(kCaptionPrefix) + amendmentText(line);
    Scan scan(savedLines, model, progress);
    // The header is examined like any line but cannot end the file.
    bool reachedEnd = false;
    while (haveLine) {
        scan.examine(line, master.lineNumber());
        haveLine = master.next(line);
        // Testing the line before it is examined keeps the END line out of the lists. When the
        // file runs out instead, or is empty, reachedEnd stays false.
        if (haveLine && tnp::isEndLine(line)) {
            reachedEnd = true;
            break;
        }
    }
    if (savedLinesUsed) {
        savedLinesUsed->assign(savedLines.size(), false);
        for (std::size_t line = 0; line < savedLines.size(); ++line)
            (*savedLinesUsed)[line] = scan.savedLineUsed(line);
    }
    std::string file = ansiName(master.path());
    // A last wave box or LoA left open pairs correctly, so only a break before is told.
    ScanFindings findings{scan.waves.brokenAt, scan.loas.brokenAt, !reachedEnd};
    if (findings.waveTagsOutOfStepAt > 0)
        dialogs.showMessage(waveTagsOutOfStepMessage(file, findings.waveTagsOutOfStepAt));
    if (findings.loaTagsOutOfStepAt > 0)
        dialogs.showMessage(loaTagsOutOfStepMessage(file, findings.loaTagsOutOfStepAt));
    if (findings.noEndLine) dialogs.showMessage(noEndLineMessage(file));
    return findings;
}

ScanFindings ScanSource(const std::filesystem::path& masterFile, const SavedLines& savedLines,
                        SelectionModel& model, Dialogs& dialogs, std::vector<bool>* savedLinesUsed,
                        ScanProgress* progress) {
    // Needed besides the guard in the other overload, since opening the file can throw before that
    // one exists. On a normal return finish() runs twice, which only sets the same flag again.
    EndOfScan end(progress);
    TextReader reader(masterFile);
    return ScanSource(reader, savedLines, model, dialogs, savedLinesUsed, progress);
}

}  // namespace kestrove
