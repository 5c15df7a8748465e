// A run of the batch front end scans the master file while it writes the output. Set against
// a scan at start-up followed by the run, it must tell the same things in the same order and
// leave the same files and choices, whatever the master file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PassSupport.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/FileNames.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;

// One master file and its settings, run once for each format listed. Every member has a default,
// so a case names only what matters to it; one that left formats empty would not be run at all.
struct Case {
    const char* name = "";
    std::string master = {};    // empty: no master file
    std::string settings = {};  // empty: no settings file
    std::vector<int> formats = {};
    std::string target = "out";  // in the working folder
};

// What a run leaves behind.
struct Outcome {
    // Stays Failed when the start-up scan fails and no run is made.
    RunResult result = RunResult::Failed;
    Lines calls;
    // One entry for each output the run said it wrote, so it also shows how many there were.
    std::vector<std::size_t> leftOut;
    std::string output, settings;
    SelectionOptions options;
    std::optional<ScanFindings> findings;
    std::size_t waveBoxes = 0, loas = 0, raas = 0, clubs = 0;
    int homeClubChoice = 0;
};

// Uses only EXPECT, so one failing case shows everything in which the two runs differ. The lists
// are compared by size alone; the choices in them show through the settings and output bytes.
void expectSame(const Outcome& scanFirst, const Outcome& beside, const std::string& what) {
    EXPECT_EQ(scanFirst.result, beside.result) << what;
    EXPECT_EQ(scanFirst.calls, beside.calls) << what;
    EXPECT_EQ(scanFirst.leftOut, beside.leftOut) << what;
    EXPECT_TRUE(sameBytes(scanFirst.output, beside.output)) << what;
    EXPECT_TRUE(sameBytes(scanFirst.settings, beside.settings)) << what;
    EXPECT_TRUE(scanFirst.options == beside.options) << what;
    EXPECT_EQ(scanFirst.findings.has_value(), beside.findings.has_value()) << what;
    // A scan that fails may leave no findings. Whether both have them is checked just above, so
    // here they are read only when neither is empty.
    if (scanFirst.findings && beside.findings) {
        EXPECT_EQ(scanFirst.findings->waveTagsOutOfStepAt, beside.findings->waveTagsOutOfStepAt);
        EXPECT_EQ(scanFirst.findings->loaTagsOutOfStepAt, beside.findings->loaTagsOutOfStepAt);
        EXPECT_EQ(scanFirst.findings->noEndLine, beside.findings->noEndLine) << what;
    }
    EXPECT_EQ(scanFirst.waveBoxes, beside.waveBoxes) << what;
    EXPECT_EQ(scanFirst.loas, beside.loas) << what;
    EXPECT_EQ(scanFirst.raas, beside.raas) << what;
    EXPECT_EQ(scanFirst.clubs, beside.clubs) << what;
    EXPECT_EQ(scanFirst.homeClubChoice, beside.homeClubChoice) << what;
}

// Makes one run and gathers what it left. The model, the dialogs and the single save answer belong
// to that run, so an object is good for one call of afterScan or besideScan. Constructing the next
// one wipes the folder, which is why an Outcome holds file contents and not paths.
class CaseRun {
  public:
    // Both runs of a case are made in one folder, made afresh, so that the messages name the
    // same files.
    CaseRun(const ScratchFolder& folder, const Case& c, int format)
        : folder_(folder), case_(c), format_(format) {
        // This removes the scratch folder itself too, so it has to be made again before the files
        // are written.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        if (!c.master.empty()) writeBytes(folder_ / kMasterFileName, c.master);
        if (!c.settings.empty()) writeBytes(folder_ / kSettingsFileName, c.settings);
        dialogs_.saveAnswers.push_back(folder_ / c.target);
    }

    // The reference: the scan runs to its end at start-up, then the run follows. If LoadChoices
    // fails there is no run, and the run beside the scan must end as Failed with the same calls.
    Outcome afterScan() {
        Outcome outcome;
        if (LoadChoices(model_, folder_.path(), dialogs_)) outcome.result = run({});
        return finish(outcome);
    }

    // Reads only the settings before the run and keeps the lines in saved, to be matched once the
    // scan has made the lists they refer to. The run is given a pointer to saved, so it must live
    // until the run returns.
    Outcome besideScan() {
        Outcome outcome;
        SavedLines saved;
        EXPECT_EQ(LoadSettingsOnly(model_, folder_.path(), dialogs_, saved), SettingsRead::Whole);
        // Lets the run learn the save answer before it asks. foreseenSaveFile neither takes the
        // answer nor records a call, so the dialog is still recorded in its turn and the two call
        // lists stay comparable.
        dialogs_.answersAhead = true;
        outcome.result = run(&saved);
        return finish(outcome);
    }

  private:
    // A null pointer means that no scan goes beside the run, as after a start-up scan. Settings
    // are saved either way, since the files are compared as well.
    RunResult run(const SavedLines* saved) {
        model_.options.OutputFormat = format_;
        return DoIt(model_, folder_.path(), dialogs_,
                    {.saveSettings = true, .report = &report_, .scanBeside = saved});
    }

    // Returns the caller's own local by reference; the callers return by value, so it is copied
    // before that local ends.
    Outcome& finish(Outcome& outcome) {
        outcome.calls = dialogs_.calls;
        for (const WrittenOutput& written : dialogs_.written)
            outcome.leftOut.push_back(written.leftOut);
        outcome.output = readBytes(folder_ / case_.target);
        outcome.settings = readBytes(folder_ / kSettingsFileName);
        outcome.options = model_.options;
        outcome.findings = model_.masterScan;
        outcome.waveBoxes = model_.waveBoxes.size();
        outcome.loas = model_.loas.size();
        outcome.raas = model_.raas.size();
        outcome.clubs = model_.GlidingClubs.size();
        outcome.homeClubChoice = model_.homeClubChoice.selected;
        return outcome;
    }

    // Both are references, so the folder and the case must outlive this object; the test's loops
    // keep them alive.
    const ScratchFolder& folder_;
    const Case& case_;
    int format_;
    SelectionModel model_;
    RecordingDialogs dialogs_;
    RunReport report_;
};

const std::string kHeader = "*UKS0125.sua";

TEST(ScanBeside, ARunBesideTheScanTellsWritesAndChoosesAsAScanFirstThenTheRun) {
    const std::string sample = readBytes(std::filesystem::path(KESTROVE_DATA) / kMasterFileName);
    // Runs that fail count as much as those that succeed: a missing END line, a bad LIMIT, no
    // master file and an output folder that is not there must tell the same errors in the same
    // order. The damaged record has a letter O among the digits of its latitude, and the home club
    // cases put a club of that name outside the GCATZS to GCATZE stretch.
    const Case cases[] = {
        {.name = "the sample with choices of every kind",
         .master = sample,
         .settings = readBytes(fixturePath("sample-chosen") / kSettingsFileName),
         .formats = {0, 1, 2, 4}},
        {.name = "the sample with no settings file", .master = sample, .formats = {0}},
        // The pass's third wave box is the scan's third wave box, listed further on.
        {.name = "wave and LoA tags out of step, and a damaged record",
         .master = crlf({kHeader,
                         "#FILTERTAG WAVEB",
                         "INCLUDE=NO",
                         "#FILTERTAG WAVEB",
                         "INCLUDE=NO",
                         "#FILTERTAG WAVE A",
                         "INCLUDE=NO",
                         "TITLE=A",
                         "POINT=N51O129 W0005222",
                         "#FILTERTAG WAVE B",
                         "INCLUDE=NO",
                         "#FILTERTAG WAVE C",
                         "INCLUDE=NO",
                         "TITLE=C",
                         "POINT=N510000 W0010000",
                         "#FILTERTAG LOAI",
                         "INCLUDE=NO",
                         "#FILTERTAG LOAE X",
                         "INCLUDE=YES",
                         "#FILTERTAG RAA Severn",
                         "INCLUDE=YES",
                         "END"}),
         .settings = crlf({"[WAVEBOXSection]", "CM", "[LOASection]", "X", "[RAAOmit]", "Severn"}),
         .formats = {0, 2}},
        {.name = "a home club of another case, and a club of its name outside the sites",
         .master = crlf({kHeader, "TITLE=VALE GC", "CLASS=G", "#FILTERTAG GCATZS", "TITLE=Hill GC",
                         "CLASS=G", "TITLE=vale gc", "CLASS=G", "#FILTERTAG GCATZE",
                         "TITLE=Vale GC", "CLASS=G", "END"}),
         .settings = crlf({"[GlidingSection]", "HOME=Vale GC"}),
         .formats = {0, 1}},
        {.name = "a home club only outside the sites",
         .master = crlf({kHeader, "#FILTERTAG GCATZS", "TITLE=Hill GC", "CLASS=G",
                         "#FILTERTAG GCATZE", "TITLE=Vale GC", "CLASS=G", "END"}),
         .settings = crlf({"[GlidingSection]", "HOME=Vale GC"}),
         .formats = {1}},
        {.name = "no END line",
         .master = crlf({kHeader, "#FILTERTAG WAVE A", "INCLUDE=NO"}),
         .formats = {0}},
        {.name = "a LIMIT that is no number after tags out of step",
         .master = crlf({kHeader, "#FILTERTAG WAVEB", "INCLUDE=NO",
                         "#FILTERTAG LIMIT 0000X N524500 N520000", "INCLUDE=YES", "END"}),
         .formats = {0}},
        {.name = "no master file", .formats = {0}},
        {.name = "an output in a folder that is not there",
         .master = crlf({kHeader, "#FILTERTAG WAVEB", "INCLUDE=NO", "END"}),
         .formats = {0},
         .target = "missing/out"},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        for (int format : c.formats) {
            // Each statement makes its run and collects the outcome before the next clears the
            // shared folder, so the two must not be interleaved.
            const Outcome scanFirst = CaseRun(folder, c, format).afterScan();
            const Outcome beside = CaseRun(folder, c, format).besideScan();
            expectSame(scanFirst, beside,
                       std::string(c.name) + ", format " + std::to_string(format));
        }
    }
}

// The pass on a thread of its own, while this thread plays the scan: it lists nothing until
// the pass has had ample time to run through, then lists what the case gives and ends.
struct Listing {
    // Written by the pass's thread and read only after the join, so it needs no lock.
    std::vector<std::string> lines;
    bool passWaited = false;
};

// The model is shared by two threads here, so a scan function must make its changes to the lists
// through progress.change. The thread takes its captures by reference, which holds only because it
// is joined before this function returns.
Listing passBesideScan(SelectionModel& model, const Lines& body,
                       const std::function<void(SelectionModel&, ScanProgress&)>& scan) {
    ScanProgress progress(model);
    // Atomic because this thread reads it while the pass may still be running.
    std::atomic<bool> passEnded{false};
    Listing listing;
    std::thread pass([&] {
        listing.lines = runPass(model, body, &progress);
        passEnded = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Set only after runPass returns, so a pass that is waiting can never look ended, however slow
    // the machine.
    listing.passWaited = !passEnded;
    scan(model, progress);
    // Must come before the join: a pass waiting for something the scan never lists goes on only
    // once the scan is said to have ended, and joining first would hang.
    progress.finish();
    pass.join();
    return listing;
}

// Matches whole lines only, so "INCLUDE=YES" is not found inside a longer line.
bool holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ScanBeside, ThePassWaitsForWhatTheScanHasNotListedYetAndNoLongerOnceItEnds) {
    // The title differs from the home club "Vale GC" in case alone and must still count as it.
    // Once the scan reports the club found, its type becomes OTHER; if the scan ends without it,
    // the type is GSEC.
    const Lines sites{"#FILTERTAG GCATZS", "TITLE=vale GC", "CLASS=G", "#FILTERTAG GCATZE", "END"};
    const struct {
        const char* name;
        Lines body;
        std::function<void(SelectionModel&, ScanProgress&)> scan;
        const char* expected;  // a line the pass emits only after the scan's listing
    } cases[] = {
        {"a wave box listed late and chosen",
         {"#FILTERTAG WAVE A", "INCLUDE=NO", "END"},
         [](SelectionModel& model, ScanProgress& progress) {
             // The body says INCLUDE=NO, so INCLUDE=YES can come out only if the pass saw this box
             // chosen. A pass that had not waited would have found no box A in the list.
             progress.change([&] { model.waveBoxes.push_back({.Name = "A", .Enabled = true}); });
         },
         "INCLUDE=YES"},
        {"an LoA listed late and chosen",
         {"#FILTERTAG LOAE X", "INCLUDE=YES", "END"},
         [](SelectionModel& model, ScanProgress& progress) {
             // The other way round from a wave box: choosing an LoA turns its INCLUDE=YES into NO.
             progress.change([&] { model.loas.push_back({.Name = "X", .Enabled = true}); });
         },
         "INCLUDE=NO"},
        {"a radio advisory area listed late and left out",
         {"#FILTERTAG RAA Severn", "INCLUDE=YES", "END"},
         [](SelectionModel& model, ScanProgress& progress) {
             // Listed with Enabled false, since an area that is left out is what changes the line
             // to NO.
             progress.change([&] { model.raas.push_back({.Name = "Severn", .Enabled = false}); });
         },
         "INCLUDE=NO"},
        {"the home club found late", sites,
         [](SelectionModel&, ScanProgress& progress) { progress.homeClubFound(); }, "TYPE=OTHER"},
        {"a home club the scan never finds", sites, [](SelectionModel&, ScanProgress&) {},
         "TYPE=GSEC"},
    };
    for (const auto& c : cases) {
        // A fresh model for each case, so nothing listed by one is there early for the next. The
        // home club is set in all of them but matters only to the bodies with gliding sites.
        SelectionModel model =
            modelWith(0, [](SelectionModel& m) { m.options.HomeClub = "Vale GC"; });
        const Listing listing = passBesideScan(model, c.body, c.scan);
        // Checked apart from the line itself: the right line alone would not show that the pass
        // had held back for the scan.
        EXPECT_TRUE(listing.passWaited) << c.name;
        EXPECT_TRUE(holds(listing.lines, c.expected)) << c.name;
    }
}

}  // namespace
}  // namespace kestrove::testing
