/*
 * Feeds short master files, given as lists of lines, to the filter pass and compares the lines it
 * writes exactly, trailing blanks included. Most cases are table rows: a change to the selection
 * model, the input, and the output expected of it. modelWith turns the format and the change into
 * a model, runPass yields the output, and runTagCases adds the END lines that its tables leave
 * out. The model is built anew for each row, so no selection carries over to the next. The last
 * tests cover over-long club names, tags beyond their lists and where reading stops.
 */
#include <gtest/gtest.h>

#include "PassSupport.h"
#include "base/KestroveError.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;
using Change = std::function<void(SelectionModel&)>;

// The two flags act on different tags: enabled decides the INCLUDE line after WAVE, boundaries the
// one after WAVEB. With boundaries off WAVEB gives INCLUDE=NO, with it on the line is commented
// out as #INCLUDE=NO, even if the box itself is not enabled.
WaveBoxEntry waveBox(bool enabled, bool boundaries) {
    WaveBoxEntry box;
    box.Name = "BRAVO";
    box.Enabled = enabled;
    box.Boundaries = boundaries;
    return box;
}

// An enabled entry turns the LOAE block off and the LOAI block on; a disabled one does the
// reverse.
LoAEntry loa(bool enabled) {
    LoAEntry entry;
    entry.Name = "LOA ONE";
    entry.Enabled = enabled;
    return entry;
}

// The limit line is the whole master apart from END, and expected is the single line it turns
// into. An empty change leaves the model at its defaults.
struct LimitCase {
    const char* name;
    const char* limitLine;
    Change change;
    const char* expected;
};

// The cases sit on either side of each boundary. With ExcludeAbove a base of 09999 stays and 10000
// goes, while 99999 goes without any option. The first coordinate is the northern extent, the
// second the southern: by default a block goes if its south is at 59 degrees or its north at 49,
// and N585900 to N500000 stays. With OmitNorthIndex 4 the limit is 55 and is compared with the
// southern extent, so a block from 54 stays and one from 55 goes.
TEST(FilterPass, LimitVerdictDecidesTheBlocksIncludeLine) {
    const LimitCase cases[] = {
        {"base 12000 with ExcludeAbove", "#FILTERTAG LIMIT 12000 N544500 N520000",
         [](SelectionModel& m) { m.options.ExcludeAbove = true; }, "INCLUDE=NO"},
        {"base 12000 without ExcludeAbove",
         "#FILTERTAG LIMIT 12000 N544500 N520000",
         {},
         "INCLUDE=YES"},
        {"base 9999 with ExcludeAbove", "#FILTERTAG LIMIT 09999 N544500 N520000",
         [](SelectionModel& m) { m.options.ExcludeAbove = true; }, "INCLUDE=YES"},
        {"base 10000 with ExcludeAbove", "#FILTERTAG LIMIT 10000 N544500 N520000",
         [](SelectionModel& m) { m.options.ExcludeAbove = true; }, "INCLUDE=NO"},
        {"southern extent 59", "#FILTERTAG LIMIT 00000 N595900 N590000", {}, "INCLUDE=NO"},
        {"northern extent 49", "#FILTERTAG LIMIT 00000 N495900 N490000", {}, "INCLUDE=NO"},
        {"50 to 58 degrees", "#FILTERTAG LIMIT 00000 N585900 N500000", {}, "INCLUDE=YES"},
        {"base 99999", "#FILTERTAG LIMIT 99999 N544500 N520000", {}, "INCLUDE=NO"},
        {"southern hemisphere north", "#FILTERTAG LIMIT 00000 S524500 N520000", {}, "INCLUDE=NO"},
        {"lower-case s is north", "#FILTERTAG LIMIT 00000 s524500 N520000", {}, "INCLUDE=YES"},
        {"north limit 55 keeps a block reaching 55", "#FILTERTAG LIMIT 00000 N564500 N540000",
         [](SelectionModel& m) { m.options.OmitNorthIndex = 4; }, "INCLUDE=YES"},
        {"north limit 55 drops a block from 55", "#FILTERTAG LIMIT 00000 N564500 N550000",
         [](SelectionModel& m) { m.options.OmitNorthIndex = 4; }, "INCLUDE=NO"},
        {"tag in lower case", "#filtertag limit 03500 N524500 N520000", {}, "INCLUDE=YES"},
    };
    for (const LimitCase& c : cases) {
        // Comparing the whole output also proves that the tag line is replaced by its verdict and
        // not written beside it.
        Lines out = runPass(modelWith(0, c.change), {c.limitLine, "END"});
        EXPECT_EQ(out, (Lines{c.expected, "END"})) << c.name;
    }
}

// A bad number must stop the pass with an error that leads back to the spot, not count as zero or
// as a kept block.
TEST(FilterPass, LimitFieldsThatAreNotNumbersStopThePassNamingFileLineAndText) {
    // The text is the field as cut from the line, in quotes: all five characters of the base, but
    // just the two degree digits after the hemisphere letter, so NAB4500 gives 'AB'. A line that
    // ends too early gives an empty field.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"#FILTERTAG LIMIT 035X0 N524500 N520000", "'035X0'"},
        {"#FILTERTAG LIMIT 03500 NAB4500 N520000", "'AB'"},
        {"#FILTERTAG LIMIT 03500", "''"},
    };
    for (const auto& c : cases) {
        try {
            runPass(modelWith(0), {"TITLE=X", c.line, "END"});
            // Reached when runPass returns normally. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << c.line << ": no error";
        } catch (const KestroveError& error) {
            EXPECT_EQ(error.line(), 3u) << c.line;
            EXPECT_NE(std::string(error.what()).find(c.text), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("master.sua"), std::string::npos);
        }
    }
}

// Neither body nor expected holds the END line; runTagCases adds it to both as the format
// requires.
struct TagCase {
    const char* name;
    int format;
    Change change;
    Lines body;
    Lines expected;
};

void runTagCases(const std::vector<TagCase>& cases) {
    for (const TagCase& c : cases) {
        Lines body = c.body;
        body.push_back("END");
        Lines expected = c.expected;
        // Formats 0 to 2 repeat the END line and format 3 does not. An empty expected list in
        // format 1 therefore still means an output of just END.
        if (c.format <= 2) expected.push_back("END");
        EXPECT_EQ(runPass(modelWith(c.format, c.change), body), expected) << c.name;
    }
}

// The INCLUDE line that follows one of these tags is consumed, and the selection alone supplies
// the one written in its place. The body's own INCLUDE values can thus contradict the expected
// ones.
TEST(FilterPass, WaveBoxLoAAndRadioAdvisoryTagsBecomeIncludeLines) {
    const Lines wave{"#FILTERTAG WAVE BRAVO", "INCLUDE=NO", "TITLE=BRAVO",
                     "#FILTERTAG WAVEB",      "INCLUDE=NO", "TITLE=EDGE"};
    // LOAE marks what goes when the agreement is selected, LOAI what comes in. An excluding limit
    // ahead of them is stronger: with a base of 99999 even the LOAI block of a selected agreement
    // gives INCLUDE=NO.
    const Lines loaLines{"#FILTERTAG LOAE LOA ONE", "INCLUDE=NO", "TITLE=OUT",
                         "#FILTERTAG LOAI",         "INCLUDE=NO", "TITLE=IN"};
    runTagCases({
        {"selected wave box without boundaries",
         0,
         [](SelectionModel& m) { m.waveBoxes = {waveBox(true, false)}; },
         wave,
         {"INCLUDE=YES", "TITLE=BRAVO", "INCLUDE=NO", "TITLE=EDGE"}},
        {"selected wave box with boundaries",
         0,
         [](SelectionModel& m) { m.waveBoxes = {waveBox(true, true)}; },
         wave,
         {"INCLUDE=YES", "TITLE=BRAVO", "#INCLUDE=NO", "TITLE=EDGE"}},
        {"unselected wave box",
         0,
         [](SelectionModel& m) { m.waveBoxes = {waveBox(false, true)}; },
         wave,
         {"INCLUDE=NO", "TITLE=BRAVO", "#INCLUDE=NO", "TITLE=EDGE"}},
        {"selected LoA",
         0,
         [](SelectionModel& m) { m.loas = {loa(true)}; },
         loaLines,
         {"INCLUDE=NO", "TITLE=OUT", "INCLUDE=YES", "TITLE=IN"}},
        {"unselected LoA",
         0,
         [](SelectionModel& m) { m.loas = {loa(false)}; },
         loaLines,
         {"INCLUDE=YES", "TITLE=OUT", "INCLUDE=NO", "TITLE=IN"}},
        {"selected LoA under an excluding limit",
         0,
         [](SelectionModel& m) { m.loas = {loa(true)}; },
         {"#FILTERTAG LIMIT 99999 N524500 N520000", "#FILTERTAG LOAE LOA ONE", "INCLUDE=NO",
          "#FILTERTAG LOAI", "INCLUDE=YES"},
         {"INCLUDE=NO", "INCLUDE=NO", "INCLUDE=NO"}},
        {"radio advisory area kept and left out",
         0,
         [](SelectionModel& m) {
             // The last value decides. Both blocks carry the opposite INCLUDE in the master, NO
             // for ONE and YES for TWO, so passing it through unchanged would fail the case.
             m.raas = {RAAEntry{"ONE", 0, true}, RAAEntry{"TWO", 0, false}};
         },
         {"#FILTERTAG RAA ONE", "INCLUDE=NO", "TITLE=ONE", "#FILTERTAG RAA TWO", "INCLUDE=YES",
          "TITLE=TWO"},
         {"INCLUDE=YES", "TITLE=ONE", "INCLUDE=NO", "TITLE=TWO"}},
        {"heading becomes a comment",
         0,
         {},
         {"#FILTERTAG TITLEL Northern sectors"},
         {"# Northern sectors"}},
    });
}

// Without any option gas vents and HIRTAs are left out while MATZs are kept, so the MATZ cases
// need IncMATZs set to false to see the block go.
TEST(FilterPass, GroupTagsSwitchTheirBlocksAsTheOptionsSay) {
    // Taken alone this limit gives INCLUDE=YES, so a NO in the expected lines can come from
    // nothing but the group's switch.
    const Lines limit{"#FILTERTAG LIMIT 00000 N524500 N520000", "TITLE=IN GROUP"};
    // Wraps the limit and title in a start and an end tag. In format 0 both of these tags are
    // written as a bare #, which is why the expected lists begin and end with one.
    auto group = [&](const char* start, const char* end) {
        Lines body{start};
        body.insert(body.end(), limit.begin(), limit.end());
        body.push_back(end);
        return body;
    };
    runTagCases({
        {"gas vents left out",
         0,
         {},
         group("#FILTERTAG GVSS", "#FILTERTAG GVSE"),
         {"#", "INCLUDE=NO", "TITLE=IN GROUP", "#"}},
        {"gas vents kept",
         0,
         [](SelectionModel& m) { m.options.IncGVSs = true; },
         group("#FILTERTAG GVSS", "#FILTERTAG GVSE"),
         {"#", "INCLUDE=YES", "TITLE=IN GROUP", "#"}},
        {"HIRTAs left out",
         0,
         {},
         group("#FILTERTAG HIRTAS", "#FILTERTAG HIRTAE"),
         {"#", "INCLUDE=NO", "TITLE=IN GROUP", "#"}},
        {"radio masts kept",
         0,
         [](SelectionModel& m) { m.options.IncRTMs = true; },
         group("#FILTERTAG RTMS", "#FILTERTAG RTME"),
         {"#", "INCLUDE=YES", "TITLE=IN GROUP", "#"}},
        {"MATZs kept by default",
         0,
         {},
         group("#FILTERTAG MATZS", "#FILTERTAG MATZE"),
         {"#", "INCLUDE=YES", "TITLE=IN GROUP", "#"}},
        {"MATZs left out",
         0,
         [](SelectionModel& m) { m.options.IncMATZs = false; },
         group("#FILTERTAG MATZS", "#FILTERTAG MATZE"),
         {"#", "INCLUDE=NO", "TITLE=IN GROUP", "#"}},
        {"gliding sites excluded through their limit lines",
         0,
         [](SelectionModel& m) { m.options.ExcludeGC = true; },
         group("#FILTERTAG GCATZS", "#FILTERTAG GCATZE"),
         {"#", "INCLUDE=NO", "TYPE=GSEC", "CLASS=G", "TITLE=IN GROUP", "#"}},
    });
}

// Each option picks one of three outcomes: 0 rewrites the block to Class D, 1 to Class G, and the
// default removes it. Format 1 comments the CLASS line out and leaves the master's letter in it,
// so Class D there still reads #CLASS=G.
TEST(FilterPass, MicrolightUnlicensedAndATZRulesRewriteClasses) {
    // Unlike the other group tags, ULTRAS leaves no # behind, and its end tag is written unchanged
    // in format 0; format 1 drops it.
    const Lines strips{"#FILTERTAG ULTRAS", "INCLUDE=NO", "CLASS=G", "TITLE=STRIP",
                       "#FILTERTAG ULTRAE"};
    // The verdict comes from the LIMIT line inside the block, which alone would keep it. Rewriting
    // replaces the class letter and keeps what follows, as CLASS=D (was D) becoming CLASS=G (was
    // D) shows. The blanks after INCLUDE=NO and CLASS=D in the expected lines are part of the
    // output.
    const Lines airfields{"#FILTERTAG NONATZS", "#FILTERTAG LIMIT 00000 N524500 N520000",
                          "TITLE=FARM", "CLASS=G", "#FILTERTAG NONATZE"};
    // No LIMIT or INCLUDE line here: the ATZ option changes the class but never whether the block
    // is kept.
    const Lines atzs{"#FILTERTAG ATZS", "TITLE=TOWN ATZ", "CLASS=G", "#FILTERTAG ATZE"};
    runTagCases({
        {"microlight strips as Class G",
         0,
         [](SelectionModel& m) { m.options.Microlight = 1; },
         strips,
         {"INCLUDE=YES", "CLASS=G", "TITLE=STRIP", "#FILTERTAG ULTRAE"}},
        {"microlight strips as Class D",
         0,
         [](SelectionModel& m) { m.options.Microlight = 0; },
         strips,
         {"INCLUDE=YES", "CLASS=D", "TITLE=STRIP", "#FILTERTAG ULTRAE"}},
        {"microlight strips removed",
         0,
         {},
         strips,
         {"INCLUDE=NO", "CLASS=G", "TITLE=STRIP", "#FILTERTAG ULTRAE"}},
        {"microlight strips as Class G in format 1",
         1,
         [](SelectionModel& m) { m.options.Microlight = 1; },
         strips,
         {"INCLUDE=YES", "#CLASS=G", "TITLE=STRIP"}},
        {"unlicensed airfields as Class D",
         0,
         [](SelectionModel& m) { m.options.Unlicenced = 0; },
         airfields,
         {"#", "INCLUDE=YES", "TITLE=FARM", "CLASS=D ", "#"}},
        {"unlicensed airfields as Class G keep the rest of the class line",
         0,
         [](SelectionModel& m) { m.options.Unlicenced = 1; },
         {"#FILTERTAG NONATZS", "CLASS=D (was D)", "#FILTERTAG NONATZE"},
         {"#", "CLASS=G (was D)", "#"}},
        {"unlicensed airfields removed",
         0,
         {},
         airfields,
         {"#", "INCLUDE=NO ", "TITLE=FARM", "CLASS=G", "#"}},
        {"unlicensed airfield as Class D in format 1 keeps the master's class",
         1,
         [](SelectionModel& m) { m.options.Unlicenced = 0; },
         airfields,
         {"INCLUDE=YES", "TITLE=FARM", "#CLASS=G"}},
        {"Class G ATZ as published", 0, {}, atzs, {"#", "TITLE=TOWN ATZ", "CLASS=G", "#"}},
        {"Class G ATZ lifted to D",
         0,
         [](SelectionModel& m) { m.options.ATZasD = true; },
         atzs,
         {"#", "TITLE=TOWN ATZ", "CLASS=D ", "#"}},
    });
}

TEST(FilterPass, FeathersFollowTheILSMode) {
    // The feather stands inside the ATZ block, so the lifting to Class D is still in force when
    // its own CLASS=G arrives. D or G after its title then shows which class it took.
    const Lines atz{"#FILTERTAG ATZS", "TITLE=TOWN ATZ", "CLASS=G", "#FILTERTAG Feathers",
                    "INCLUDE=YES",     "TITLE=FEATHER",  "CLASS=G", "#FILTERTAG ATZE"};
    // Mode is captured by value because the returned function runs after this call has ended. In
    // modes 0 and 1 the feather's INCLUDE line is consumed; in mode 2 it passes through.
    auto lifted = [](int mode) {
        return [mode](SelectionModel& m) {
            m.options.ATZasD = true;
            m.options.ILSMode = mode;
        };
    };
    runTagCases({
        {"feather takes the lifted ATZ class",
         0,
         lifted(0),
         atz,
         {"#", "TITLE=TOWN ATZ", "CLASS=D ", "#", "TITLE=FEATHER", "CLASS=D ", "#"}},
        {"feather stays Class G",
         0,
         lifted(1),
         atz,
         {"#", "TITLE=TOWN ATZ", "CLASS=D ", "#", "TITLE=FEATHER", "CLASS=G", "#"}},
        {"feather omitted keeps its own INCLUDE line",
         0,
         lifted(2),
         atz,
         {"#", "TITLE=TOWN ATZ", "CLASS=D ", "#", "INCLUDE=YES", "TITLE=FEATHER", "CLASS=D ", "#"}},
        {"feather before any class takes the empty class, which is not written",
         0,
         {},
         {"#FILTERTAG Feathers", "INCLUDE=YES", "TITLE=FEATHER", "CLASS=G"},
         {"#", "TITLE=FEATHER"}},
    });
}

// Format 1 leaves out comments and whatever follows INCLUDE=NO, up to the next INCLUDE=YES. That
// line, if it stands in the master without a tag, is not written either, while one made by a tag
// is. Format 3 drops the same records but keeps comments and INCLUDE=YES.
TEST(FilterPass, FormatOneWritesOnlyWhatTheDeviceShouldKeep) {
    runTagCases({
        {"comments and consumed include lines dropped",
         1,
         [](SelectionModel& m) { m.waveBoxes = {waveBox(true, false)}; },
         {"# a comment", "#FILTERTAG LIMIT 00000 N524500 N520000", "#FILTERTAG WAVE BRAVO",
          "INCLUDE=NO", "TITLE=BRAVO", "CLASS=D", "#FILTERTAG WAVEB", "INCLUDE=NO", "TITLE=EDGE"},
         {"INCLUDE=YES", "TITLE=BRAVO", "#CLASS=D"}},
        {"records after INCLUDE=NO dropped",
         1,
         {},
         {"INCLUDE=NO", "TITLE=GONE", "INCLUDE=YES", "TITLE=BACK"},
         {"TITLE=BACK"}},
        {"blank lines dropped in every format",
         0,
         {},
         {"TITLE=A", "", "TITLE=B"},
         {"TITLE=A", "TITLE=B"}},
        {"OpenAir formats get no switched-off records",
         3,
         {},
         {"# note", "INCLUDE=NO", "TITLE=GONE", "INCLUDE=YES", "TITLE=BACK"},
         {"# note", "INCLUDE=YES", "TITLE=BACK"}},
    });
}

TEST(FilterPass, GlidingClubsGetTheirTypeAndClassAheadOfTheTitle) {
    // The block ends before LATER, whose plain CLASS=G shows whether the gliding or home state
    // leaks out. With Vale GC as home, the last club in the block, a flag left set would blank
    // that line.
    const Lines sites{"#FILTERTAG GCATZS", "TITLE=Hill GC",     "CLASS=G",     "TITLE=Vale GC",
                      "CLASS=G",           "#FILTERTAG GCATZE", "TITLE=LATER", "CLASS=G"};
    // The name is compared without regard to case: hill gc and HILL GC both match the title Hill
    // GC.
    auto home = [](const char* name) {
        return [name](SelectionModel& m) { m.options.HomeClub = name; };
    };
    // Inside the block each TITLE is preceded by a made TYPE and CLASS: GSEC and G for an ordinary
    // club, OTHER for the home club, whose own CLASS line is then blanked. The made home class is
    // blank in format 2 but G in format 0. In format 1 an exclusion outlasts the block, so AFTER
    // is dropped too, there being no INCLUDE=YES to end it.
    runTagCases({
        {"home club in format 2",
         2,
         home("hill gc"),
         sites,
         {"#", "TYPE=OTHER", "CLASS=", "TITLE=Hill GC", "CLASS=", "TYPE=GSEC", "CLASS=G",
          "TITLE=Vale GC", "CLASS=G", "#", "TITLE=LATER", "CLASS=G"}},
        {"home club in format 0 blanks its Class G",
         0,
         home("HILL GC"),
         sites,
         {"#", "TYPE=OTHER", "CLASS=G", "TITLE=Hill GC", "CLASS=", "TYPE=GSEC", "CLASS=G",
          "TITLE=Vale GC", "CLASS=G", "#", "TITLE=LATER", "CLASS=G"}},
        {"home flag ends with the gliding-site block",
         0,
         home("Vale GC"),
         sites,
         {"#", "TYPE=GSEC", "CLASS=G", "TITLE=Hill GC", "CLASS=G", "TYPE=OTHER", "CLASS=G",
          "TITLE=Vale GC", "CLASS=", "#", "TITLE=LATER", "CLASS=G"}},
        {"no home club never matches an unnamed club",
         2,
         {},
         {"#FILTERTAG GCATZS", "TITLE=", "CLASS=G", "#FILTERTAG GCATZE"},
         {"#", "TYPE=GSEC", "CLASS=G", "TITLE=", "CLASS=G", "#"}},
        {"excluded clubs get no made lines in format 1",
         1,
         [](SelectionModel& m) { m.options.ExcludeGC = true; },
         {"#FILTERTAG GCATZS", "#FILTERTAG LIMIT 00000 N524500 N520000", "TITLE=Hill GC",
          "#FILTERTAG GCATZE", "TITLE=AFTER"},
         {}},
        {"excluded clubs keep their made lines in format 0",
         0,
         [](SelectionModel& m) { m.options.ExcludeGC = true; },
         {"#FILTERTAG GCATZS", "#FILTERTAG LIMIT 00000 N524500 N520000", "TITLE=Hill GC",
          "#FILTERTAG GCATZE"},
         {"#", "INCLUDE=NO", "TYPE=GSEC", "CLASS=G", "TITLE=Hill GC", "#"}},
        {"format 2 follows TYPE lines outside the block",
         2,
         {},
         {"TYPE=OTHER", "CLASS=G", "TYPE=CTA/CTR", "CLASS=G"},
         {"TYPE=OTHER", "CLASS=", "TYPE=CTA/CTR", "CLASS=G"}},
    });
}

TEST(FilterPass, HomeClubNamedBeyondNinetyNineCharactersNeverMatches) {
    // One character over the longest name that can match. The title is identical, yet the club is
    // treated as an ordinary one and gets TYPE=GSEC.
    std::string longName(100, 'Q');
    SelectionModel model = modelWith(0, [&](SelectionModel& m) { m.options.HomeClub = longName; });
    Lines out = runPass(model, {"#FILTERTAG GCATZS", "TITLE=" + longName, "END"});
    EXPECT_EQ(out, (Lines{"#", "TYPE=GSEC", "CLASS=G", "TITLE=" + longName, "END"}));
}

TEST(FilterPass, TagsBeyondTheirListsCountAsGroupsNobodyChose) {
    // Two WAVEB tags for one wave box, then a wave box and an LoA the lists do not hold.
    SelectionModel model =
        modelWith(0, [](SelectionModel& m) { m.waveBoxes = {waveBox(true, false)}; });
    // One wave box and no agreements are in the model, so tags run out of entries in turn. The
    // second WAVEB is commented out as if boundaries were on, WAVE EXTRA is switched off despite
    // its INCLUDE=YES, and the LOAE and LOAI pair behaves as for an unselected agreement.
    Lines out = runPass(
        model, {"#FILTERTAG WAVE BRAVO", "INCLUDE=NO", "#FILTERTAG WAVEB", "INCLUDE=NO",
                "#FILTERTAG WAVEB", "INCLUDE=NO", "#FILTERTAG WAVE EXTRA", "INCLUDE=YES",
                "#FILTERTAG LOAE X", "INCLUDE=NO", "#FILTERTAG LOAI", "INCLUDE=YES", "END"});
    EXPECT_EQ(out, (Lines{"INCLUDE=YES", "INCLUDE=NO", "#INCLUDE=NO", "INCLUDE=NO", "INCLUDE=YES",
                          "INCLUDE=NO", "END"}));
}

TEST(FilterPass, EndsAtTheEndOfAFileWithoutEndLineAndReadsNothingAfterEnd) {
    // A missing END is not added to the output.
    EXPECT_EQ(runPass(modelWith(0), {"TITLE=A", "POINT=N524500 W0010000"}),
              (Lines{"TITLE=A", "POINT=N524500 W0010000"}));
    // END is recognised in any case and written as spelled, but a leading blank makes it an
    // ordinary line and reading goes on.
    EXPECT_EQ(runPass(modelWith(0), {"TITLE=A", "end", "TITLE=AFTER"}), (Lines{"TITLE=A", "end"}));
    EXPECT_EQ(runPass(modelWith(0), {" END", "TITLE=B", "END"}), (Lines{" END", "TITLE=B", "END"}));
    // An END line swallowed as a tag's INCLUDE line still ends the file.
    EXPECT_EQ(runPass(modelWith(0), {"#FILTERTAG WAVE BRAVO", "END", "TITLE=AFTER"}),
              (Lines{"INCLUDE=NO", "END"}));
    // Format 3 stops at END without writing it.
    EXPECT_EQ(runPass(modelWith(3), {"TITLE=A", "END"}), (Lines{"TITLE=A"}));
}

}  // namespace
}  // namespace kestrove::testing
