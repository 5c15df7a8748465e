#include <gtest/gtest.h>

#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/KestroveError.h"
#include "base/LineSource.h"
#include "engine/ScanSource.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;

// What one scan leaves behind. Each test makes its own, so recorded dialogs and list items never
// carry over from one scan to another.
struct Scanned {
    SelectionModel model;
    RecordingDialogs dialogs;
};

// The home club has to be in the options before ScanSource runs, since the scan derives
// HomeClubIndex from it. The lists are cleared first, as the path-based test below also does.
void scan(Scanned& result, const Lines& master, const SavedLines& saved = {},
          const std::string& homeClub = "") {
    MemoryLineSource file(crlf(master), "master.sua");
    result.model.options.HomeClub = homeClub;
    clearLists(result.model);
    ScanSource(file, saved, result.model, result.dialogs);
}

// BRAVO is deliberately the beginning of BRAVO NORTH: a saved line for the longer name then also
// matches the shorter one, which the prefix cases below depend on.
const Lines kTwoWaveBoxes{"*UKS0125.sua", "#FILTERTAG WAVE BRAVO",
                          "INCLUDE=NO",   "#FILTERTAG WAVEB",
                          "INCLUDE=NO",   "#FILTERTAG WAVE BRAVO NORTH",
                          "INCLUDE=NO",   "#FILTERTAG WAVEB",
                          "INCLUDE=NO",   "END"};

TEST(ScanSource, ListsEveryGroupWithItsPositionsAndTheCaption) {
    Scanned s;
    scan(s, {"*UK_Airspace_0125.sua", "#FILTERTAG WAVE BRAVO", "INCLUDE=NO", "#FILTERTAG WAVEB",
             "INCLUDE=NO", "#FILTERTAG RAA Severn RAA", "INCLUDE=NO", "#FILTERTAG LOAE Pennine",
             "INCLUDE=NO", "#FILTERTAG LOAI", "INCLUDE=NO", "#FILTERTAG LOAI", "#FILTERTAG GCATZS",
             "TITLE=Hill GC", "TITLE=Vale GC", "#FILTERTAG GCATZE", "TITLE=Not a club", "END",
             "#FILTERTAG WAVE AFTER END"});
    EXPECT_EQ(s.model.caption, "UK Kestrove Airspace_0125");
    // ASSERT rather than EXPECT, because the lines after it index the vector and must not run when
    // it is empty.
    ASSERT_EQ(s.model.waveBoxes.size(), 1u);
    EXPECT_EQ(s.model.waveBoxes[0].Name, "BRAVO");
    EXPECT_EQ(s.model.waveBoxes[0].StartPos, 2);
    EXPECT_EQ(s.model.waveBoxes[0].BoundaryPos, 4);
    ASSERT_EQ(s.model.raas.size(), 1u);
    EXPECT_EQ(s.model.raas[0].Name, "Severn RAA");
    EXPECT_EQ(s.model.raas[0].Position, 6);
    EXPECT_TRUE(s.model.raas[0].Enabled);
    ASSERT_EQ(s.model.loas.size(), 1u);
    EXPECT_EQ(s.model.loas[0].ExcludePos, 8);
    EXPECT_EQ(s.model.loas[0].IncludePos, 12);  // the second LOAI overwrites the first
    EXPECT_EQ(s.model.GlidingClubs, (Lines{"Hill GC", "Vale GC"}));
    // The list opens with an entry for no club, so clubs count from 1 and a selection of 0 means
    // none.
    EXPECT_EQ(homeClubItems(s.model),
              (std::vector<std::string_view>{"<None Selected>", "Hill GC", "Vale GC"}));
    EXPECT_EQ(s.model.homeClubChoice.selected, 0);
    // Each wave box takes two items, its name at 2 * i and its boundary at 2 * i + 1. The boundary
    // item is disabled here because the box itself is not selected.
    ASSERT_EQ(s.model.waveBoxList.size(), 2u);
    EXPECT_EQ(s.model.waveBoxList.item(1).text, "BRAVO Boundary");
    EXPECT_FALSE(s.model.waveBoxList.item(1).enabled);
    // With nothing saved, advisory areas start checked and LoAs start unchecked, so a saved name
    // has the opposite effect on the two groups.
    EXPECT_TRUE(s.model.raaList.item(0).checked);
    EXPECT_FALSE(s.model.loaList.item(0).checked);
    // The second LOAI breaks the pairing, and the scan says so.
    ASSERT_EQ(s.dialogs.calls.size(), 1u);
    EXPECT_NE(s.dialogs.calls[0].find("line 12"), std::string::npos) << s.dialogs.calls[0];
}

// For "*UKS0125.sua" the text starts after the four characters "*UKS" and stops before ".sua",
// giving "0125". In "*UK.sua" the extension begins at column four, before the text could start, so
// the result is empty. The extension is matched by case: "*UKSa.SUA.sua" keeps "a.SUA".
TEST(ScanSource, CaptionTakesTheTextBetweenColumnFiveAndTheFirstSua) {
    const struct {
        const char* header;
        const char* amendment;
    } cases[] = {{"*UKS0125.sua", "0125"}, {"*UK_no_extension", ""},   {"*UK.sua", ""},
                 {"*UKS.sua", ""},         {"*UKSa.SUA.sua", "a.SUA"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(amendmentText(c.header), c.amendment) << c.header;
}

// The two elements of each array stand for BRAVO and BRAVO NORTH, in that order. Model flags and
// list items are held apart because they can disagree.
struct SavedCase {
    const char* name;
    SavedLines saved;
    bool enabled[2];
    bool boundaries[2];
    bool nameChecked[2];
    bool boundaryChecked[2];
    bool boundaryEnabled[2];
};

// An upper-case M right after the name enables the box and clears Boundaries; other text after the
// name, or none, sets Boundaries. Order therefore matters: "BRAVOM", "BRAVOB" ends with both flags
// set, while the reverse order ends with Boundaries false and its item still checked. "BRAVO
// NORTHM" enables BRAVO NORTH, but for BRAVO the next character is a space, so that box only gets
// Boundaries.
TEST(ScanSource, SavedLinesSelectWaveBoxesByPrefix) {
    const SavedCase cases[] = {
        {"M then B",
         {"BRAVOM", "BRAVOB"},
         {true, false},
         {true, false},
         {true, false},
         {true, false},
         {true, false}},
        {"lower-case m counts as boundaries",
         {"bravom"},
         {false, false},
         {true, false},
         {false, false},
         {true, false},
         {false, false}},
        {"exact name gives boundaries",
         {"BRAVO"},
         {false, false},
         {true, false},
         {false, false},
         {true, false},
         {false, false}},
        {"longer name also matches the shorter",
         {"BRAVO NORTHM"},
         {false, true},
         {true, false},
         {false, true},
         {true, false},
         {false, true}},
        {"B before M leaves the boundary item checked",
         {"BRAVOB", "BRAVOM"},
         {true, false},
         {false, false},
         {true, false},
         {true, false},
         {true, false}},
        {"a saved LoA name counts too",
         {"[LOASection]", "bravo's LoA"},
         {false, false},
         {true, false},
         {false, false},
         {true, false},
         {false, false}},
    };
    for (const SavedCase& c : cases) {
        Scanned s;
        scan(s, kTwoWaveBoxes, c.saved);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(c.name) + ", wave box " + std::to_string(i));
            EXPECT_EQ(s.model.waveBoxes[i].Enabled, c.enabled[i]);
            EXPECT_EQ(s.model.waveBoxes[i].Boundaries, c.boundaries[i]);
            EXPECT_EQ(s.model.waveBoxList.item(2 * i).checked, c.nameChecked[i]);
            EXPECT_EQ(s.model.waveBoxList.item(2 * i + 1).checked, c.boundaryChecked[i]);
            EXPECT_EQ(s.model.waveBoxList.item(2 * i + 1).enabled, c.boundaryEnabled[i]);
        }
    }
}

// A saved name switches an LoA on but an advisory area off. "SEVERN RAA" matches the area named
// Severn because the name need only begin the saved line, ignoring case.
TEST(ScanSource, SavedLinesSelectLoAsAndLeaveOutRadioAdvisoryAreas) {
    Scanned s;
    scan(s,
         {"*UKS0125.sua", "#FILTERTAG LOAE Pennine", "#FILTERTAG LOAI", "#FILTERTAG LOAE Dales",
          "#FILTERTAG LOAI", "#FILTERTAG RAA Severn", "#FILTERTAG RAA Solent", "END"},
         {"pennine", "SEVERN RAA"});
    EXPECT_TRUE(s.model.loas[0].Enabled);
    EXPECT_TRUE(s.model.loaList.item(0).checked);
    EXPECT_FALSE(s.model.loas[1].Enabled);
    EXPECT_FALSE(s.model.raas[0].Enabled);
    EXPECT_FALSE(s.model.raaList.item(0).checked);
    EXPECT_TRUE(s.model.raas[1].Enabled);
}

// An empty name begins every string, so without a special rule "ANYTHINGM" would select the
// unnamed wave box. Likewise an empty home club would equal the club with the empty title; the
// index stays 0 instead.
TEST(ScanSource, EmptyNamesMatchNoSavedLineAndNoHomeClub) {
    Scanned s;
    scan(s,
         {"*UKS0125.sua", "#FILTERTAG WAVE ", "#FILTERTAG WAVEB", "#FILTERTAG LOAE",
          "#FILTERTAG LOAI", "#FILTERTAG RAA", "#FILTERTAG GCATZS", "TITLE=", "#FILTERTAG GCATZE",
          "END"},
         {"ANYTHINGM", ""});
    ASSERT_EQ(s.model.waveBoxes.size(), 1u);  // still listed, so the pass stays in step
    EXPECT_FALSE(s.model.waveBoxes[0].Enabled);
    EXPECT_FALSE(s.model.waveBoxes[0].Boundaries);
    EXPECT_FALSE(s.model.loas[0].Enabled);
    EXPECT_TRUE(s.model.raas[0].Enabled);
    EXPECT_EQ(s.model.GlidingClubs, (Lines{""}));
    EXPECT_EQ(s.model.options.HomeClubIndex, 0);
}

// The titles take indexes 1, 2 and 3. Both the first and the third equal "hill GC" when case is
// ignored, and the index ends at 3.
TEST(ScanSource, HomeClubMatchesIgnoringCaseAndTheLaterOfTwoWins) {
    Scanned s;
    scan(s,
         {"*UKS0125.sua", "#FILTERTAG GCATZS", "TITLE=Hill GC", "TITLE=Vale GC", "TITLE=HILL gc",
          "#FILTERTAG GCATZE", "END"},
         {}, "hill GC");
    EXPECT_EQ(s.model.options.HomeClubIndex, 3);
    EXPECT_EQ(s.model.homeClubChoice.selected, 3);
}

TEST(ScanSource, TellsOnceOfTagsOutOfStepAndOfAMissingEndLine) {
    Scanned s;
    scan(s, {"*UKS0125.sua", "#FILTERTAG WAVEB", "#FILTERTAG WAVE A", "#FILTERTAG WAVE B",
             "#FILTERTAG LOAE X", "#FILTERTAG LOAI", "#FILTERTAG LOAI", "#FILTERTAG WAVE C"});
    ASSERT_EQ(s.dialogs.calls.size(), 3u);
    EXPECT_NE(s.dialogs.calls[0].find("master.sua, line 2: every \"#FILTERTAG WAVE\""),
              std::string::npos)
        << s.dialogs.calls[0];
    EXPECT_NE(s.dialogs.calls[1].find("line 7: every \"#FILTERTAG LOAE\""), std::string::npos)
        << s.dialogs.calls[1];
    EXPECT_NE(s.dialogs.calls[2].find("has no END line"), std::string::npos);
    // A WAVEB before any wave box changes nothing.
    EXPECT_EQ(s.model.waveBoxes[0].BoundaryPos, 0);
}

TEST(ScanSource, EndAsTheHeaderDoesNotEndTheFile) {
    Scanned s;
    scan(s, {"END", "#FILTERTAG RAA Severn", "END"});
    EXPECT_EQ(s.model.raas.size(), 1u);
    EXPECT_TRUE(s.dialogs.calls.empty());
}

TEST(ScanSource, MissingMasterFileIsAnErrorNamingIt) {
    SelectionModel model;
    RecordingDialogs dialogs;
    clearLists(model);
    try {
        ScanSource("/nonexistent/KestroveDataSource.sua", {}, model, dialogs);
        // FAIL leaves the test at once, so a scan that throws nothing cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const KestroveError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "/nonexistent/KestroveDataSource.sua: No such file or directory");
    }
}

}  // namespace
}  // namespace kestrove::testing
