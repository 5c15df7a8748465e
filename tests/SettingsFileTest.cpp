/*
 * Checks that SaveSettings writes an exact CR LF file and that LoadSettings turns such lines back
 * into options. Keywords set options, lines starting with a bracket are dropped, and whatever is
 * left is collected in order as saved lines, which is how the names of wave boxes, LoAs and
 * advisory areas return. Saving tests compare the bytes and then read the same file back, so the
 * two directions must agree. Reading tests feed in hand-written lines to pin prefix matching,
 * range limits and what happens to a number that cannot be read.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/KestroveError.h"
#include "base/LineSource.h"
#include "model/OutputFormats.h"
#include "settings/SettingsFile.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;

// Reads from memory into fresh default options, so a value that no line touches keeps its default.
// The saved lines are handed over only when the caller passes a pointer, and they replace what it
// held.
SelectionOptions load(const Lines& lines, SavedLines* saved = nullptr) {
    MemoryLineSource file(crlf(lines), "Kestrove.ini");
    SelectionOptions options;
    SavedLines collected;
    LoadSettings(file, options, collected);
    if (saved) *saved = collected;
    return options;
}

// The file has no line for the format, the MATZs, the latitudes or a home club: defaults are
// expressed by absence. An absent line must therefore leave the option as SelectionOptions sets it
// up.
TEST(SettingsFile, SavingTheDefaultsGivesTheNineLineFileThatReadsBackAsDefaults) {
    ScratchFolder folder;
    SelectionModel model;
    SaveSettings(folder / "Kestrove.ini", model);
    EXPECT_TRUE(sameBytes(
        crlf({"[GENERALSection]", "MICRO=2", "NONATZ=2", "[WAVEBOXSection]", "[LOASection]",
              "[RAAOmit]", "[SpacialSection]", "[GlidingSection]", "[OUTPUTSection]"}),
        readBytes(folder / "Kestrove.ini")));
    SelectionOptions options;
    SavedLines saved;
    LoadSettings(folder / "Kestrove.ini", options, saved);
    // A line that is not recognised would turn up here, so an empty result shows that the headings
    // and both number lines were understood.
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(options.OutputFormat, 0);
    EXPECT_TRUE(options.IncMATZs);
    EXPECT_EQ(options.Microlight, 2);
    EXPECT_EQ(options.OmitSouthIndex, 8);
}

// A keyword that an earlier one begins would be read as that one.
TEST(SettingsFile, EveryFormatIsKeptByItsKeywordAndReadsBack) {
    // The longer keyword has to be tried before the one it starts with: OAIRX is format 5, but a
    // test for OAIR made first would give 3.
    for (const OutputFormatEntry& format : kOutputFormats) {
        SCOPED_TRACE(format.Name);
        // A new folder for each format keeps the file of the previous one from being read by
        // mistake.
        ScratchFolder folder;
        SelectionModel model;
        model.options.OutputFormat = format.Id;
        SaveSettings(folder / "Kestrove.ini", model);
        SelectionOptions back;
        SavedLines saved;
        LoadSettings(folder / "Kestrove.ini", back, saved);
        EXPECT_EQ(back.OutputFormat, format.Id);
        // A keyword the reader does not know would be kept as a saved line, so this tells an
        // unknown keyword from a wrongly mapped one.
        EXPECT_TRUE(saved.empty());
    }
}

TEST(SettingsFile, EveryChoiceIsWrittenInOrderAndReadsBack) {
    ScratchFolder folder;
    SelectionModel model;
    SelectionOptions& o = model.options;
    o.OutputFormat = 4;
    o.IncHIRTAs = o.IncRTMs = o.IncGVSs = true;
    // MATZs are included by default, so it is switching them off that puts a line, NoMATZs, in the
    // file.
    o.IncMATZs = false;
    o.Microlight = 0;
    o.Unlicenced = 1;
    o.ATZasD = true;
    o.ILSMode = 2;
    o.ExcludeGC = true;
    o.HomeClub = "Caf\xe9 Ridge GC";  // Windows-1252 bytes stay bytes
    // The index does not reach the file; only the name is written. The index depends on the clubs
    // in the master file, so the scan works it out again.
    o.HomeClubIndex = 2;
    o.ExcludeAbove = true;
    // Latitudes are written in degrees, not as indexes: north index 3 becomes 56 and south index 6
    // becomes 52.
    o.OmitNorthIndex = 3;
    o.OmitSouthIndex = 6;
    // BRAVO has both flags and gets an M line followed by a B line; the scan needs that order,
    // since M clears the boundary flag. CHARLIE has boundaries but is not enabled, so it is left
    // out, and DELTA gets M alone.
    model.waveBoxes = {
        {"BRAVO", true, true, 0, 0}, {"CHARLIE", false, true, 0, 0}, {"DELTA", true, false, 0, 0}};
    model.loas = {{"Pennine", 0, 0, true}, {"Dales", 0, 0, false}};
    // Advisory areas are stored as omissions: Solent, which is switched off, is written and Severn
    // is not. For LoAs it is the enabled ones that are written.
    model.raas = {{"Severn", 0, true}, {"Solent", 0, false}};
    SaveSettings(folder / "Kestrove.ini", model);
    EXPECT_TRUE(sameBytes(crlf({"[GENERALSection]",
                                "HIRTAs",
                                "RTMs",
                                "GVSs",
                                "NoMATZs",
                                "MICRO=0",
                                "NONATZ=1",
                                "[WAVEBOXSection]",
                                "BRAVOM",
                                "BRAVOB",
                                "DELTAM",
                                "[LOASection]",
                                "Pennine",
                                "[RAAOmit]",
                                "Solent",
                                "[SpacialSection]",
                                "SOoba",
                                "SOono=56",
                                "SOoso=52",
                                "[GlidingSection]",
                                "NoGC",
                                "HOME=Caf\xe9 Ridge GC",
                                "[OUTPUTSection]",
                                "ATZasD",
                                "ILSomit",
                                "OAIRC"}),
                          readBytes(folder / "Kestrove.ini")));
    SelectionOptions back;
    SavedLines saved;
    LoadSettings(folder / "Kestrove.ini", back, saved);
    // The names come back in file order without their section headings, so later matching cannot
    // tell which group a line came from.
    EXPECT_EQ(saved, (SavedLines{"BRAVOM", "BRAVOB", "DELTAM", "Pennine", "Solent"}));
    EXPECT_EQ(back.OutputFormat, 4);
    EXPECT_TRUE(back.IncHIRTAs && back.IncRTMs && back.IncGVSs && back.ATZasD && back.ExcludeGC &&
                back.ExcludeAbove);
    EXPECT_FALSE(back.IncMATZs);
    EXPECT_EQ(back.Microlight, 0);
    EXPECT_EQ(back.Unlicenced, 1);
    EXPECT_EQ(back.ILSMode, 2);
    EXPECT_EQ(back.HomeClub, "Caf\xe9 Ridge GC");
    EXPECT_EQ(back.OmitNorthIndex, 3);
    EXPECT_EQ(back.OmitSouthIndex, 6);
}

// One reading: the lines put in, a condition the options must meet, and the exact lines that must
// be left over.
struct PrefixCase {
    const char* name;
    Lines lines;
    std::function<bool(const SelectionOptions&)> holds;
    SavedLines saved;
};

// MICRO=12 gives 1 because one digit is read, and MICRO=7 is cut to 2. SOono=55 gives index 4,
// while 40 and 5 lie outside the range and give 0. North 52 with south 56 is the wrong way round,
// so both return to their defaults, 0 and 8. A bracket marks a heading only in the first column:
// "[ignored]" is dropped, but "x[y" is kept.
TEST(SettingsFile, PrefixesDecideInTheirOrderIgnoringCase) {
    const PrefixCase cases[] = {
        {"OAIRC in lower case", {"oairc"}, [](auto& o) { return o.OutputFormat == 4; }, {}},
        {"OAIR", {"OAIR"}, [](auto& o) { return o.OutputFormat == 3; }, {}},
        {"OAIRX, which OAIR begins", {"OAIRX"}, [](auto& o) { return o.OutputFormat == 5; }, {}},
        {"TRIM and TNPX are format 1", {"TRIM"}, [](auto& o) { return o.OutputFormat == 1; }, {}},
        {"TNPX", {"tnpx"}, [](auto& o) { return o.OutputFormat == 1; }, {}},
        {"TNPSYM", {"TNPSYM"}, [](auto& o) { return o.OutputFormat == 2; }, {}},
        {"ILSasG", {"ILSASG"}, [](auto& o) { return o.ILSMode == 1; }, {}},
        {"MICRO reads one column", {"MICRO=12"}, [](auto& o) { return o.Microlight == 1; }, {}},
        {"MICRO above 2 is 2", {"MICRO=7"}, [](auto& o) { return o.Microlight == 2; }, {}},
        {"NONATZ", {"NONATZ=0"}, [](auto& o) { return o.Unlicenced == 0; }, {}},
        {"SOono=55 is index 4", {"SOono=55"}, [](auto& o) { return o.OmitNorthIndex == 4; }, {}},
        {"SOono=40 is outside and becomes 0",
         {"SOono=40"},
         [](auto& o) { return o.OmitNorthIndex == 0; },
         {}},
        {"SOono=5 is outside and becomes 0",
         {"SOono=5"},
         [](auto& o) { return o.OmitNorthIndex == 0; },
         {}},
        {"north below south resets both",
         {"SOono=52", "SOoso=56"},
         [](auto& o) { return o.OmitNorthIndex == 0 && o.OmitSouthIndex == 8; },
         {}},
        {"south outside becomes 0",
         {"SOoso=60"},
         [](auto& o) { return o.OmitSouthIndex == 0; },
         {}},
        {"HOME takes 99 characters",
         {"HOME=" + std::string(120, 'h')},
         [](auto& o) { return o.HomeClub == std::string(99, 'h'); },
         {}},
        {"a name spelling a keyword is taken as one",
         {"home=Wave"},
         [](auto& o) { return o.HomeClub == "Wave"; },
         {}},
        {"leading blank and blank lines are saved lines",
         {" HIRTAs", "", "[ignored]", "x[y"},
         [](auto& o) { return !o.IncHIRTAs; },
         {" HIRTAs", "", "x[y"}},
    };
    for (const PrefixCase& c : cases) {
        SavedLines saved;
        SelectionOptions options = load(c.lines, &saved);
        EXPECT_TRUE(c.holds(options)) << c.name;
        EXPECT_EQ(saved, c.saved) << c.name;
    }
}

// The unreadable line is second, between a latitude that is out of range and two good lines, so
// the test sees both the reported line number and whether reading continues. The error is returned
// in a list rather than thrown.
TEST(SettingsFile, ANumberThatCannotBeReadIsNamedAndTheReadingGoesOn) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {{"MICRO=x", "'x'"}, {"NONATZ=", "''"}, {"SOono=5a", "'5a'"}, {"SOoso=", "''"}};
    for (const auto& c : cases) {
        ScratchFolder folder;
        writeBytes(folder / "Kestrove.ini", crlf({"SOono=40", c.line, "HIRTAs", "BRAVOM"}));
        SelectionOptions options;
        SavedLines saved;
        std::vector<KestroveError> errors = LoadSettings(folder / "Kestrove.ini", options, saved);
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].line(), 2u) << c.line;
        EXPECT_EQ(errors[0].detail(), std::string(c.text) + " is not a valid integer value");
        // Only the file name is compared, because the scratch folder has a different path on each
        // run.
        EXPECT_EQ(errors[0].file().filename(), "Kestrove.ini");
        EXPECT_TRUE(options.IncHIRTAs) << c.line;
        EXPECT_EQ(saved, (SavedLines{"BRAVOM"})) << c.line;
        // The latitudes are made consistent although a line would not read.
        EXPECT_EQ(options.OmitNorthIndex, 0) << c.line;
        // MICRO=x leaves the default of 2 in place rather than setting 0.
        EXPECT_EQ(options.Microlight, 2) << c.line;
    }
}

}  // namespace
}  // namespace kestrove::testing
