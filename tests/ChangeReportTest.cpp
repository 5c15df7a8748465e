// The change report on pairs of masters made from the sample by the edits of one cycle: each
// edit named on one line of its own, nothing else named, the saved choices that fall out of
// the next file named with their successors, and bad input told naming the master at fault.
#include <gtest/gtest.h>

#include <functional>

#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "run/ChangeRun.h"

namespace kestrove::testing {
namespace {

// The sample master as lines, edited the way a new cycle edits a master file.
class Master {
  public:
    // Each Master reads the sample from disk again, so edits made to one object do not show in
    // another, and two made without edits hold the same lines.
    Master()
        : lines_(splitCrlf(
              readBytes(std::filesystem::path(KESTROVE_DATA) / "KestroveDataSource.sua"))) {}

    // The first line of the record that begins with what, replaced.
    Master& inRecord(const std::string& title, std::string_view what, std::string line) {
        // The record must have such a line of its own: the search runs on past the end of the
        // record, so it would otherwise change a line of a later one.
        return after("TITLE=" + title, what, std::move(line));
    }
    // The first line after this one that begins with what, replaced.
    Master& after(const std::string& from, std::string_view what, std::string line) {
        // The search begins one line below from, which is therefore never the line replaced, even
        // when it begins with what.
        for (std::size_t i = at(from) + 1; i < lines_.size(); ++i) {
            if (lines_[i].starts_with(what)) {
                lines_[i] = std::move(line);
                return *this;
            }
        }
        // A failure recorded here lets the chain of edits go on with the lines as they were; the
        // test is marked failed all the same.
        ADD_FAILURE() << "no " << what << " after " << from;
        return *this;
    }
    // The whole line must be equal, not only its beginning, and where it occurs more than once the
    // first is replaced.
    Master& replace(const std::string& line, std::string with) {
        lines_[at(line)] = std::move(with);
        return *this;
    }
    // The lines from this one on, count of them, taken out.
    Master& remove(const std::string& line, std::size_t count) {
        // The count takes in the named line itself: 10 from a TITLE line removes that line and the
        // nine below it. There must be that many lines left, as erase does not check its range.
        const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(at(line));
        lines_.erase(first, first + static_cast<std::ptrdiff_t>(count));
        return *this;
    }
    // The line is looked up at the time of the call, so this can follow remove in one chain
    // although the lines below have moved up. The added lines keep their order.
    Master& insertBefore(const std::string& line, const std::vector<std::string>& added) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at(line)), added.begin(),
                      added.end());
        return *this;
    }
    // Puts back the line ends that the constructor split off, so the edited text has the form of a
    // master file again.
    std::string text() const { return crlf(lines_); }

  private:
    // Finds the first line equal to the one given and returns its index, the place from which
    // every edit in this class works.
    std::size_t at(const std::string& line) const {
        auto found = std::find(lines_.begin(), lines_.end(), line);
        // EXPECT_NE is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_NE(found, lines_.end()) << "no line " << line;
        // With no match the index is 0, which keeps the caller inside a list that has lines; the
        // failure is already recorded by then.
        return found == lines_.end() ? 0 : static_cast<std::size_t>(found - lines_.begin());
    }
    std::vector<std::string> lines_;
};

// When the run gives no result, run is empty and both lists stay empty, so a test must check run
// before it reads anything into an empty list.
struct Compared {
    std::vector<std::string> changes;  // the report's change lines, without their indent
    std::vector<std::string> choices;  // its saved choices that no longer match
    std::string told;                  // what the dialogs were told
    std::optional<ChangeRun> run;
};

// Runs the report on two masters written to a scratch folder. The old one is passed by its path;
// the new one is found in the working folder under its own file name. The lines of the report are
// then sorted by their part, and those that are neither changes nor choices are dropped.
Compared compare(const Master& old, const Master& now, const std::string& settings = "") {
    ScratchFolder folder;
    writeBytes(folder / "old.sua", old.text());
    writeBytes(folder / "KestroveDataSource.sua", now.text());
    // The file is left out when no settings are given, since a folder without Kestrove.ini is a
    // case of its own in the report.
    if (!settings.empty()) writeBytes(folder / "Kestrove.ini", settings);
    RecordingDialogs dialogs;
    Compared compared;
    compared.run = RunChangeReport(folder / "old.sua", folder.path(), dialogs);
    // Gathered before the check for a result, so that a run that fails can still show in the
    // test's message what it told the user.
    for (const std::string& call : dialogs.calls) compared.told += call + "\n";
    if (!compared.run) return compared;
    for (const changes::ReportLine& line : compared.run->lines()) {
        // Drops the indent of two spaces. A line shorter than that would make substr throw.
        if (line.part == changes::LinePart::Change) compared.changes.push_back(line.text.substr(2));
        if (line.part == changes::LinePart::Choice) compared.choices.push_back(line.text.substr(2));
    }
    return compared;
}

// Two records of ten lines that share the edge at 4 15 W: one reaches west to 4 40 W, the other
// east to 3 50 W, so each is 25 minutes wide. Both lie between 56 02 N and 56 12 N with the same
// class and heights, and each ring ends on its first point.
std::vector<std::string> glenvairSplit(const std::string& west, const std::string& east) {
    auto part = [](const std::string& name, const char* w, const char* e) {
        return std::vector<std::string>{"TITLE=" + name,
                                        "TYPE=CTA/CTR",
                                        "CLASS=D",
                                        "BASE=3000ALT",
                                        "TOPS=FL055",
                                        std::string("POINT=N561200 ") + w,
                                        std::string("POINT=N561200 ") + e,
                                        std::string("POINT=N560200 ") + e,
                                        std::string("POINT=N560200 ") + w,
                                        std::string("POINT=N561200 ") + w};
    };
    std::vector<std::string> lines = part(west, "W0044000", "W0041500");
    // The list made by this call lives until the loop ends, so its lines can be moved out rather
    // than copied.
    for (std::string& line : part(east, "W0041500", "W0035000")) lines.push_back(std::move(line));
    return lines;
}

// At namespace scope, so that the edit, a lambda without captures, can name it.
const std::vector<std::string> kNewAtz{
    "TITLE=NEWFORD ATZ", "TYPE=CTA/CTR", "CLASS=G",
    "BASE=SFC",          "TOPS=2000ALT", "CIRCLE RADIUS=2.000 CENTRE=N513000 W0012000"};

// The expected lines stand in the order of the report, without indent; an empty list means that
// the edit must give no change line.
struct EditCase {
    const char* what;
    std::function<void(Master&)> edit;
    std::vector<std::string> expected;
};

TEST(ChangeReport, EachEditOfACycleIsNamedOnItsOwnLineAndNothingElse) {
    const EditCase cases[] = {
        {"a base lowered",
         [](Master& m) { m.inRecord("HAVERLEY CTA 1", "BASE=", "BASE=2000ALT"); },
         {"changed    \"HAVERLEY CTA 1\": base 2500ALT -> 2000ALT (lower)"}},
        {"a top raised from a flight level to an altitude",
         [](Master& m) { m.inRecord("GLENVAIR CTR", "TOPS=", "TOPS=6000ALT"); },
         {"changed    \"GLENVAIR CTR\": top FL055 -> 6000ALT (higher)"}},
        {"the same height written otherwise is no change",
         [](Master& m) { m.inRecord("GLENVAIR CTR", "BASE=", "BASE=GND"); },
         {}},
        {"the class the filter pass makes for microlight strips is none of the master's",
         [](Master& m) { m.after("#FILTERTAG ULTRAS", "CLASS=", "CLASS=D"); },
         {}},
        {"a point moved by half a nautical mile",
         [](Master& m) {
             // The full line is given as the beginning to look for, because a bare POINT= would
             // take the first point of the record. The latitude goes from 51 50 00 to 51 50 30,
             // and half a minute of latitude is half a nautical mile.
             m.inRecord("WESTBRIDGE TMZ", "POINT=N515000 W0020500", "POINT=N515030 W0020500");
         },
         {"changed    \"WESTBRIDGE TMZ\": boundary moved up to 0.50 NM (927 m), area +1.6%"}},
        // 926 m, and up to the 5 m the chords of a curve stray from it.
        {"a circle widened by half a nautical mile",
         [](Master& m) {
             // The radius grows from 2.5 to 3 NM about the same centre, so the area grows by (3 /
             // 2.5) squared = 1.44, the +44.0% expected below.
             m.inRecord("KINGSMERE CTR", "CIRCLE", "CIRCLE RADIUS=3.000 CENTRE=N513430 W0014100");
         },
         {"changed    \"KINGSMERE CTR\": boundary moved up to 0.50 NM (931 m), area +44.0%"}},
        {"a class changed",
         [](Master& m) { m.inRecord("AWY Q406", "CLASS=", "CLASS=C"); },
         {"changed    \"AWY Q406\": class A -> C"}},
        {"a rename",
         [](Master& m) {
             // Only the title differs, so the report must pair the two records rather than tell
             // one removed and one added.
             m.replace("TITLE=ALDERMOOR RADAR TRAFFIC ZONE", "TITLE=ALDERMOOR RADAR ZONE");
         },
         {"renamed    \"ALDERMOOR RADAR TRAFFIC ZONE\" -> \"ALDERMOOR RADAR ZONE\""}},
        {"a removal",
         [](Master& m) { m.remove("TITLE=TEMPORARY AREA SAMPLE 7", 6); },
         {"removed    \"TEMPORARY AREA SAMPLE 7\": UNKNOWN, class G, SFC to 4000ALT"}},
        {"an added record",
         [](Master& m) { m.insertBefore("TITLE=WESTBRIDGE TMZ", kNewAtz); },
         {"added      \"NEWFORD ATZ\": CTA/CTR, class G, SFC to 2000ALT"}},
        {"a second record of a name is matched after the first",
         [](Master& m) {
             // The old record of this name must stay paired with its own counterpart; only the
             // extra one may be told, and as added, not as a change of boundary or height.
             m.insertBefore("TITLE=GAS VENT SALTFLEET MOOR",
                            {"TITLE=GAS VENT KIRKHOLM", "TYPE=DANGER", "CLASS=G", "BASE=SFC",
                             "TOPS=6000ALT", "CIRCLE RADIUS=0.550 CENTRE=N532000 W0005200"});
         },
         {"added      \"GAS VENT KIRKHOLM\": DANGER, class G, SFC to 6000ALT"}},
        {"a split of one airspace into two",
         [](Master& m) {
             // The ten lines of the whole go and twenty lines for the two parts come in, further
             // names and heights being left alone, so one split line must account for all three
             // records.
             m.remove("TITLE=GLENVAIR CTA 2", 10)
                 .insertBefore("TITLE=ABERLOCH CTR",
                               glenvairSplit("GLENVAIR CTA 2 WEST", "GLENVAIR CTA 2 EAST"));
         },
         {"split      \"GLENVAIR CTA 2\" -> \"GLENVAIR CTA 2 WEST\", \"GLENVAIR CTA 2 EAST\""}},
        {"a split that keeps the name for one part",
         [](Master& m) {
             // A record of the old name is still there, yet it must be told as a part of the
             // split, not as a changed boundary beside an added airspace.
             m.remove("TITLE=GLENVAIR CTA 2", 10)
                 .insertBefore("TITLE=ABERLOCH CTR",
                               glenvairSplit("GLENVAIR CTA 2", "GLENVAIR CTA 2 EAST"));
         },
         {"split      \"GLENVAIR CTA 2\" -> \"GLENVAIR CTA 2\", \"GLENVAIR CTA 2 EAST\""}},
        {"an airspace added inside another is no split",
         [](Master& m) {
             // Nothing is removed here: the larger airspace stays as it was, which is what sets
             // this apart from a split.
             m.insertBefore("TITLE=ABERLOCH CTR",
                            {"TITLE=GLENVAIR ATZ", "TYPE=CTA/CTR", "CLASS=D", "BASE=SFC",
                             "TOPS=2000ALT", "CIRCLE RADIUS=1.000 CENTRE=N560700 W0040000"});
         },
         {"added      \"GLENVAIR ATZ\": CTA/CTR, class D, SFC to 2000ALT"}},
        {"a block retitled",
         [](Master& m) {
             // The airspaces under this title now stand in a block of another name, but the
             // retitling must be told once and not again for each of them.
             m.replace("#FILTERTAG TITLEL Airways", "#FILTERTAG TITLEL Airways and upper routes");
         },
         {"retitled   block \"Airways\" -> \"Airways and upper routes\""}},
        {"an airspace moved to another block",
         [](Master& m) {
             // The same six lines are put back just before END, so the block is the only thing
             // about the airspace that differs.
             m.remove("TITLE=ABERLOCH CTR", 6)
                 .insertBefore("END",
                               {"TITLE=ABERLOCH CTR", "TYPE=CTA/CTR", "CLASS=D", "BASE=SFC",
                                "TOPS=3000ALT", "CIRCLE RADIUS=5.000 CENTRE=N571200 W0021200"});
         },
         {"changed    \"ABERLOCH CTR\": block \"Controlled airspace - Scotland\" -> \"Controlled "
          "airspace - far north\""}},
        {"a wave box renamed",
         [](Master& m) {
             m.replace("#FILTERTAG WAVE Glen Avon", "#FILTERTAG WAVE Glen Avon North");
         },
         {"renamed    wave box \"Glen Avon\" -> \"Glen Avon North\""}},
        {"the limits of a Letter of Agreement raised",
         [](Master& m) {
             // The first number of a LIMIT line is the base in feet, 02500 being told as 2500 ft;
             // the latitudes after it stay the same, so they are not mentioned.
             m.replace("#FILTERTAG LIMIT 02500 N524000 N520000",
                       "#FILTERTAG LIMIT 03000 N524000 N520000");
         },
         {"changed    Letter of Agreement \"Harrowby CTA\": limits base 2500 ft -> 3000 ft"}},
        {"a radio advisory area removed with its record",
         [](Master& m) { m.remove("#FILTERTAG LIMIT 00000 N540500 N535000", 9); },
         {"removed    radio advisory area \"Tarnbrook\"",
          "removed    \"TARNBROOK RADIO ADVISORY AREA\": OTHER, class G, SFC to 4500ALT"}},
        {"a gliding club renamed",
         [](Master& m) { m.replace("TITLE=Kestrel Ridge GC", "TITLE=Kestrel Ridge Soaring Club"); },
         {"renamed    \"Kestrel Ridge GC\" -> \"Kestrel Ridge Soaring Club\""}},
        {"the block of gliding clubs moved north",
         [](Master& m) {
             // One LIMIT line holds for the three clubs below it, so each gets a line. The report
             // tells whole degrees: 58 30 N appears as 58 N.
             m.replace("#FILTERTAG LIMIT 00000 N583000 N550000",
                       "#FILTERTAG LIMIT 00000 N590000 N550000");
         },
         {"changed    \"Carrick Hill GC\": limits north 58 N -> 59 N",
          "changed    \"Glen Arnish GC\": limits north 58 N -> 59 N",
          "changed    \"Brackenfell Soaring Club\": limits north 58 N -> 59 N"}},
        {"a record that cannot be read is not compared",
         [](Master& m) {
             // The centre loses its longitude. The record must then be told as unreadable, not as
             // removed. One line replaces another, so the line number in the message is that of
             // the sample.
             m.inRecord("KINGSMERE CTR", "CIRCLE", "CIRCLE RADIUS=2.500 CENTRE=N513430");
         },
         {"unreadable \"KINGSMERE CTR\": not compared, as its record cannot be read in the new "
          "master (line 38)"}},
    };
    const Master sample;
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Master for each case, so that the edits of one case do not add to those of the
        // next.
        Master edited;
        c.edit(edited);
        const Compared compared = compare(sample, edited);
        // Ends the whole test, not just this case, since the comparison below would mean nothing
        // without a run.
        ASSERT_TRUE(compared.run) << compared.told;
        // Comparing the whole lists is what proves that nothing else is named: an extra line, or
        // one out of order, fails too.
        EXPECT_EQ(compared.changes, c.expected);
    }
}

TEST(ChangeReport, PartsPutTogetherIntoOneAreAJoin) {
    Master split;
    split.remove("TITLE=GLENVAIR CTA 2", 10)
        .insertBefore("TITLE=ABERLOCH CTR",
                      glenvairSplit("GLENVAIR CTA 2 WEST", "GLENVAIR CTA 2 EAST"));
    // The split master is the old one and the plain sample the new one, which is the split case
    // above run backwards.
    const Compared compared = compare(split, Master());
    ASSERT_TRUE(compared.run) << compared.told;
    EXPECT_EQ(
        compared.changes,
        (std::vector<std::string>{"joined     \"GLENVAIR CTA 2 WEST\", \"GLENVAIR CTA 2 EAST\" -> "
                                  "\"GLENVAIR CTA 2\""}));
}

TEST(ChangeReport, AMasterComparedWithItselfHasNoChange) {
    // No settings are passed, so compare writes no Kestrove.ini, and the line on saved choices
    // must give that as its reason.
    const Compared compared = compare(Master(), Master());
    ASSERT_TRUE(compared.run);
    EXPECT_TRUE(compared.changes.empty());
    // Taken from the run itself, because compare keeps only change and choice lines and these two
    // are summaries.
    const std::vector<changes::ReportLine> lines = compared.run->lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4].text, "Airspaces: no change; 82 the same");
    EXPECT_EQ(lines[5].text, "Saved choices: none, as the working folder has no Kestrove.ini");
}

// Only the choice lines are checked in these cases; the change lines that the same edits cause are
// left to the test of edits.
struct ChoiceCase {
    const char* what;
    std::string settings;
    std::function<void(Master&)> edit;
    std::vector<std::string> expected;
};

// Ends with the wave box section open, so a case can add box names directly or begin another
// section after it.
const std::string kSettingsStart =
    "[GENERALSection]\r\nMICRO=2\r\nNONATZ=2\r\n[WAVEBOXSection]\r\n";

TEST(ChangeReport, SavedChoicesThatNoLongerMatchAreNamedWithTheirSuccessor) {
    // The home club is saved in lower case but expected in the master's spelling, so the match
    // ignores case and the report quotes the master, not the settings.
    const ChoiceCase cases[] = {
        {"a wave box renamed",
         kSettingsStart + "Glen AvonM\r\nGlen AvonB\r\n",
         [](Master& m) {
             // Two saved lines, Glen AvonM and Glen AvonB, belong to this box, yet it must be
             // named once.
             m.replace("#FILTERTAG WAVE Glen Avon", "#FILTERTAG WAVE Glen Avon North");
         },
         {"wave box \"Glen Avon\": matches nothing in the new master; likely successor \"Glen Avon "
          "North\""}},
        {"a wave box renamed to the beginning of its name still matches, as the scan matches",
         kSettingsStart + "Glen AvonM\r\n",
         [](Master& m) { m.replace("#FILTERTAG WAVE Glen Avon", "#FILTERTAG WAVE Glen"); },
         {}},
        {"a Letter of Agreement and its records gone",
         kSettingsStart + "[LOASection]\r\nTinto Sector\r\n",
         [](Master& m) { m.remove("#FILTERTAG LIMIT 11500 N560000 N553000", 35); },
         {"Letter of Agreement \"Tinto Sector\": matches nothing in the new master"}},
        {"a radio advisory area left out and renamed with a new record",
         kSettingsStart + "[RAAOmit]\r\nTarnbrook\r\n",
         [](Master& m) {
             // The centre moves 10 minutes of latitude north, which is 10 NM. Two circles of 6 NM
             // radius that far apart overlap only in part, and the successor must still be found.
             m.replace("#FILTERTAG RAA Tarnbrook", "#FILTERTAG RAA Tarn Fell")
                 .replace("CIRCLE RADIUS=6.000 CENTRE=N535800 W0023500",
                          "CIRCLE RADIUS=6.000 CENTRE=N540800 W0023500");
         },
         {"radio advisory area \"Tarnbrook\": matches nothing in the new master; likely successor "
          "\"Tarn Fell\""}},
        {"the home club renamed",
         kSettingsStart + "[GlidingSection]\r\nHOME=kestrel ridge gc\r\n",
         [](Master& m) { m.replace("TITLE=Kestrel Ridge GC", "TITLE=Kestrel Ridge Soaring Club"); },
         {"home club \"Kestrel Ridge GC\": matches nothing in the new master; likely successor "
          "\"Kestrel Ridge Soaring Club\""}},
        {"a choice that matched nothing before is not lost now",
         kSettingsStart + "Old BoxM\r\n[GlidingSection]\r\nHOME=Nowhere GC\r\n",
         [](Master&) {},
         {}},
    };
    const Master sample;
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Master edited;
        c.edit(edited);
        // The unedited sample is the old master in every case, so it decides which choices matched
        // before and can therefore be lost.
        const Compared compared = compare(sample, edited, c.settings);
        ASSERT_TRUE(compared.run) << compared.told;
        EXPECT_EQ(compared.choices, c.expected);
    }
}

TEST(ChangeReport, BadInputIsToldAsARunTellsItNamingTheMasterAtFault) {
    ScratchFolder folder;
    // The new master is whole, so whatever is told below comes from the old one.
    writeBytes(folder / "KestroveDataSource.sua", Master().text());
    std::string cutShort = Master().text();
    // Cuts just before a TITLE line, so the text ends with a complete line and the END line is
    // gone. The title must be in the sample: resize throws when find gives npos.
    cutShort.resize(cutShort.find("TITLE=GLENVAIR CTR"));
    writeBytes(folder / "cut.sua", cutShort);
    {
        RecordingDialogs dialogs;
        EXPECT_FALSE(RunChangeReport(folder / "cut.sua", folder.path(), dialogs));
        const std::string cut = (folder / "cut.sua").string();
        // Both calls are expected in this order: first the message that the file was read to its
        // end, then the error that refuses to write output from it.
        EXPECT_EQ(dialogs.calls,
                  (std::vector<std::string>{
                      "message: " + cut + " has no END line: it was read to its end.",
                      "error: " + cut +
                          ": has no END line: it may have been cut short, "
                          "so no output is written from it"}));
    }
    {
        // A second recorder, so that the calls of the cut master are not counted here.
        RecordingDialogs dialogs;
        EXPECT_FALSE(RunChangeReport(folder / "missing.sua", folder.path(), dialogs));
        // Must hold before the first call is read, as indexing an empty list is undefined.
        ASSERT_EQ(dialogs.calls.size(), 1u);
        // Only the beginning is compared, up to the path of the missing file; the reason that
        // follows may be worded in any way.
        EXPECT_TRUE(
            dialogs.calls[0].starts_with("error: " + (folder / "missing.sua").string() + ": "))
            << dialogs.calls[0];
    }
}

}  // namespace
}  // namespace kestrove::testing
