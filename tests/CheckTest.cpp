// kestrove-cli --check: each fault named at its line, the counts, the exit status, and nothing
// written. One small master or settings file per finding.
#include <gtest/gtest.h>

#include <optional>

#include "CliSupport.h"
#include "TestSupport.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A master file a glide computer takes whole: one closed polygon with its class and heights.
const Lines kHeader{"*CHECK_0125.sua"};
const Lines kRecord{"#FILTERTAG LIMIT 03500 N524500 N520000",
                    "TITLE=ALPHA CTR",
                    "TYPE=CTA/CTR",
                    "CLASS=D",
                    "BASE=SFC",
                    "TOPS=3500ALT",
                    "POINT=N524500 W0010000",
                    "POINT=N524500 W0000000",
                    "POINT=N520000 W0000000",
                    "POINT=N524500 W0010000"};

// The clean master file with lines put in after its record (line 12 on), before END.
Lines masterWith(const Lines& extra, const Lines& header = kHeader) {
    Lines lines = header;
    lines.insert(lines.end(), kRecord.begin(), kRecord.end());
    lines.insert(lines.end(), extra.begin(), extra.end());
    lines.push_back("END");
    return lines;
}

// One run of the check: the files put in the folder and what must come out. Designated
// initialisers have to follow the order of the members, so the place of a new member matters. What
// a row leaves out keeps its default, so a row about the mapping file runs on the clean master
// file.
struct Row {
    std::string name;
    Lines master = masterWith({});
    std::optional<Lines> settings = {}, mapping = {}, colours = {};
    // Takes the place of master when it is not empty. An empty string counts as unset, so a master
    // file of no bytes cannot be asked for this way.
    std::string rawMaster = {};  // bytes of the master file, when lines cannot say them
    // The word may be warning as well as error. runRow compares the number of entries with the
    // number of findings printed, so a row has to list each finding it causes, not just the one it
    // is about.
    Lines findings = {};         // "FILE:LINE: error: TEXT", FILE relative to the folder
    // The default fits rows with at least one error. Rows with warnings alone, or with no
    // findings, set 0, since a warning does not change the exit status.
    int status = 1;
};

// Writes the row's files, notes their bytes, runs the check, then compares the exit status, the
// findings, the totals and the folder. These are EXPECT checks, not ASSERT, so one mismatch still
// lets the rest of the row and the later rows run.
void runRow(const Row& row) {
    SCOPED_TRACE(row.name);
    ScratchFolder scratch;
    // The files get a folder of their own below the scratch folder that is handed to runCli. The
    // listings below do not leave it, so anything put beside it stays out of the file count.
    const fs::path dir = scratch / "work";
    fs::create_directory(dir);
    writeBytes(dir / "KestroveDataSource.sua",
               row.rawMaster.empty() ? crlf(row.master) : row.rawMaster);
    if (row.settings) writeBytes(dir / "Kestrove.ini", crlf(*row.settings));
    if (row.mapping) writeBytes(dir / "OAMapping.ini", crlf(*row.mapping));
    if (row.colours) writeBytes(dir / "OAColours.ini", crlf(*row.colours));
    // Taken after the inputs are written and before the run. The full bytes are kept, because a
    // file rewritten at the same size would otherwise go unnoticed.
    std::vector<std::pair<fs::path, std::string>> before;
    for (const auto& entry : fs::directory_iterator(dir))
        before.emplace_back(entry.path(), readBytes(entry.path()));

    const CliResult run = runCli("-C '" + dir.string() + "' --check", scratch.path());
    EXPECT_EQ(run.status, row.status) << run.out;
    for (const std::string& finding : row.findings) {
        // Findings name files by the folder given with -C, so its path goes before the row's short
        // form. The newline makes the text match up to the end of its line: a longer message that
        // merely begins with the expected words does not count. The order of findings is not
        // compared.
        const std::string expected = dir.string() + "/" + finding + "\n";
        EXPECT_NE(run.out.find(expected), std::string::npos) << "missing: " << expected << "in:\n"
                                                             << run.out;
    }
    // Counted from the printed lines, not from the row, so that the summary can be held against
    // them. The colons and blanks around the word keep the summary line itself, such as "1 error,
    // 0 warnings", out of the count.
    std::size_t errors = 0, warnings = 0;
    for (const std::string& line : splitLines(run.out)) {
        errors += line.find(": error: ") != std::string::npos;
        warnings += line.find(": warning: ") != std::string::npos;
    }
    // The loop above shows that the expected findings are there; this total shows that there are
    // no others. Two expected findings and three printed ones fail here.
    EXPECT_EQ(errors + warnings, row.findings.size()) << run.out;
    // The singular is for exactly one, so zero takes the plural: one error alone gives "1 error, 0
    // warnings".
    EXPECT_NE(
        run.out.find(std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
                     std::to_string(warnings) + (warnings == 1 ? " warning\n" : " warnings\n")),
        std::string::npos)
        << run.out;
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        ++files;
        // Entries are paired by path, because a directory listing comes in no set order. A file
        // the check created has no partner in before and is passed over here; the count after the
        // loop is what shows it.
        for (const auto& [path, bytes] : before) {
            if (path == entry.path()) {
                EXPECT_EQ(readBytes(path), bytes) << path;
            }
        }
    }
    EXPECT_EQ(files, before.size()) << "the check wrote a file";
}

// For the sample the whole output is compared, so one stray line fails, whereas runRow searches
// for the summary. The clean row supports the other tests, which rely on the built master file
// causing no findings of its own.
TEST(Check, TheBundledSampleAndACleanFileHaveNoFindings) {
    ScratchFolder scratch;
    const CliResult sample =
        runCli("-C '" + std::string(KESTROVE_DATA) + "' --check", scratch.path());
    EXPECT_EQ(sample.status, 0);
    EXPECT_EQ(sample.out, "0 errors, 0 warnings\n");
    runRow({.name = "a clean master file", .status = 0});
}

TEST(Check, MasterFileShape) {
    const Row rows[] = {
        {.name = "a header without its mark",
         .master = masterWith({}, {"CHECK_0125.sua"}),
         .findings = {"KestroveDataSource.sua:1: error: the header does not begin with \"*\" "
                      "and the name of the output file"}},
        {.name = "a header name not ending .sua",
         .master = masterWith({}, {"*CHECK_0125.txt"}),
         .findings = {"KestroveDataSource.sua:1: error: the name the header proposes does not "
                      "end in \".sua\""}},
        {.name = "a header proposing a device name",
         .master = masterWith({}, {"*CON.sua"}),
         .findings = {"KestroveDataSource.sua:1: error: the header proposes CON.sua, a name "
                      "Windows keeps for a device; name the output with -o"}},
        {.name = "no END line, the last line named",
         .master =
             [] {
                 Lines lines = masterWith({});
                 lines.pop_back();
                 return lines;
             }(),
         .findings = {"KestroveDataSource.sua:11: error: the file has no END line: it may have "
                      "been cut short, and no output is written from it"}},
        {.name = "lines after END, blank ones not counted",
         .master =
             [] {
                 Lines lines = masterWith({});
                 lines.insert(lines.end(), {"", "TITLE=LOST", "POINT=N1"});
                 return lines;
             }(),
         .findings = {"KestroveDataSource.sua:14: error: 2 lines after the END line, from here "
                      "on, never read"}},
        {.name = "a tag without its INCLUDE line",
         .master = masterWith({"#FILTERTAG WAVE BRAVO", "TITLE=BRAVO",
                               "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000"}),
         // The filter takes the TITLE line for the INCLUDE line: the circle has no record.
         .findings = {"KestroveDataSource.sua:13: error: the \"#FILTERTAG WAVE\" tag on line 12 "
                      "needs its INCLUDE line here; the filter takes this line for it",
                      "KestroveDataSource.sua:14: error: CIRCLE line outside any record: no TITLE "
                      "line before it"}},
        {.name = "microlight strips without their CLASS line",
         .master = masterWith({"#FILTERTAG ULTRAS", "INCLUDE=NO", "TITLE=STRIP",
                               "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000", "#FILTERTAG ULTRAE"}),
         .findings = {"KestroveDataSource.sua:14: error: the \"#FILTERTAG ULTRAS\" tag on line "
                      "12 needs its CLASS line here; the filter takes this line for it"}},
        {.name = "wave box and LoA tags out of step",
         .master = masterWith({"#FILTERTAG WAVE A", "INCLUDE=NO", "#FILTERTAG WAVE B", "INCLUDE=NO",
                               "#FILTERTAG LOAI", "INCLUDE=NO"}),
         .findings = {"KestroveDataSource.sua:14: error: every \"#FILTERTAG WAVE\" tag needs one "
                      "\"#FILTERTAG WAVEB\" tag before the next; the choices after this line go "
                      "to the wrong entries",
                      "KestroveDataSource.sua:16: error: every \"#FILTERTAG LOAE\" tag needs one "
                      "\"#FILTERTAG LOAI\" tag before the next; the choices after this line go "
                      "to the wrong entries"}},
        {.name = "blocks left open, closed unopened, opened twice",
         .master = masterWith({"#FILTERTAG GVSS", "#FILTERTAG HIRTAE", "#FILTERTAG MATZS",
                               "#FILTERTAG MATZS", "#FILTERTAG MATZE"}),
         .findings = {"KestroveDataSource.sua:12: error: the gas vent block opened here is "
                      "never closed",
                      "KestroveDataSource.sua:13: error: a HIRTA block is closed without being "
                      "opened",
                      "KestroveDataSource.sua:15: error: a MATZ block is opened again; it was "
                      "opened on line 14 and not closed"}},
        {.name = "LIMIT lines short or not numbers",
         .master = masterWith({"#FILTERTAG LIMIT 03500 N52",
                               "#FILTERTAG LIMIT 035X0 N524500 "
                               "N520000"}),
         .findings = {"KestroveDataSource.sua:12: error: the LIMIT line ends at column 26; its "
                      "fields reach column 34",
                      "KestroveDataSource.sua:12: error: '' is not a valid integer value",
                      "KestroveDataSource.sua:12: warning: the records after this line are not "
                      "judged: the filter stops here",
                      "KestroveDataSource.sua:13: error: '035X0' is not a valid integer value"}},
        {.name = "an unknown tag is a comment",
         .master = masterWith({"#FILTERTAG WAVES"}),
         .findings = {"KestroveDataSource.sua:12: warning: not a filter tag the program knows: "
                      "it is passed on as a comment"},
         .status = 0},
    };
    for (const Row& row : rows) runRow(row);
}

TEST(Check, MasterFileNamesAndBytes) {
    const std::string longClub(100, 'c');
    const Row rows[] = {
        {.name = "an empty name",
         .master = masterWith({"#FILTERTAG RAA", "INCLUDE=NO"}),
         .findings = {"KestroveDataSource.sua:12: error: the radio advisory area has no name"}},
        {.name = "the same name twice, and a name beginning another, in one group",
         .master = masterWith(
             {"#FILTERTAG LOAE Vale", "INCLUDE=NO", "#FILTERTAG LOAI", "INCLUDE=NO",
              "#FILTERTAG LOAE VALE", "INCLUDE=NO", "#FILTERTAG LOAI", "INCLUDE=NO",
              "#FILTERTAG WAVE Hill North", "INCLUDE=NO", "#FILTERTAG WAVEB", "INCLUDE=NO",
              "#FILTERTAG WAVE Hill", "INCLUDE=NO", "#FILTERTAG WAVEB", "INCLUDE=NO"}),
         .findings = {"KestroveDataSource.sua:16: error: the Letter of Agreement \"VALE\" has the "
                      "same name as the one on line 12: saved names are matched by their "
                      "beginning, so choosing one chooses both",
                      "KestroveDataSource.sua:24: error: the wave box \"Hill\" is the beginning of "
                      "\"Hill North\", the name of the one on line 20: saved names are matched "
                      "by their beginning, so choosing one chooses both"}},
        {.name = "a club name longer than is compared",
         .master = masterWith({"#FILTERTAG GCATZS", "TITLE=" + longClub,
                               "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000", "#FILTERTAG GCATZE"}),
         .findings = {"KestroveDataSource.sua:13: warning: the club's name is longer than the 99 "
                      "characters that are compared, so it can never be the home club"},
         .status = 0},
        {.name = "NUL bytes, counted by line",
         .rawMaster = crlf(masterWith({std::string("#\0a", 3), std::string("#\0b", 3)})),
         .findings = {"KestroveDataSource.sua:12: error: 2 lines with NUL bytes, the first here: "
                      "the file is damaged"}},
        {.name = "UTF-8 text is read as Windows-1252",
         .master = masterWith({"# Caf\xc3\xa9"}),
         .findings = {"KestroveDataSource.sua:12: warning: the file is UTF-8 text, but it is read "
                      "as Windows-1252: names with accents show garbled and saved choices with "
                      "them do not match"},
         .status = 0},
        {.name = "Windows-1252 text is what it should be",
         .master = masterWith({"# Caf\xe9"}),
         .status = 0},
    };
    for (const Row& row : rows) runRow(row);
}

// What makes a glide computer refuse the file or draw it wrong, judged as the filter pass
// writes the records, and told at the master file's lines.
TEST(Check, MasterFileRecords) {
    const Row rows[] = {
        {.name = "no class before the first record",
         .master = {"*CHECK_0125.sua", "TITLE=FIRST", "POINT=N524500 W0010000",
                    "POINT=N524500 W0000000", "POINT=N520000 W0000000", "END"},
         .findings = {"KestroveDataSource.sua:2: error: no CLASS line before the record in the "
                      "record \"FIRST\""}},
        {.name = "a class letter outside A-G and X",
         .master = masterWith({"TITLE=ODD", "CLASS=Z", "POINT=N524500 W0010000",
                               "POINT=N524500 W0000000", "POINT=N520000 W0000000"}),
         .findings = {"KestroveDataSource.sua:13: error: class \"Z\" is not one of A-G and X in "
                      "the record \"ODD\""}},
        {.name = "a circle among points, and an arc before any point",
         .master = masterWith({"TITLE=MIXED", "POINT=N524500 W0010000",
                               "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000", "TITLE=ARC FIRST",
                               "CLOCKWISE RADIUS=2.000 CENTRE=N513000 W0003000 TO=N513000 "
                               "W0000000"}),
         .findings = {"KestroveDataSource.sua:14: error: CIRCLE mixed with other boundary lines "
                      "in the record \"MIXED\"",
                      "KestroveDataSource.sua:16: error: arc before any POINT of the record in the "
                      "record \"ARC FIRST\""}},
        {.name = "too few points",
         .master = masterWith({"TITLE=TWO", "POINT=N524500 W0010000", "POINT=N524500 W0000000"}),
         .findings = {"KestroveDataSource.sua:12: error: polygon of fewer than three points in "
                      "the record \"TWO\""}},
        {.name = "coordinates not well formed, a circle without a radius",
         .master = masterWith({"TITLE=BAD POINT", "POINT=N526100 W0010000",
                               "POINT=N524500 W0000000", "POINT=N520000 W0000000",
                               "TITLE=NO RADIUS", "CIRCLE RADIUS=      CENTRE=N520000 W0020000"}),
         .findings = {"KestroveDataSource.sua:13: error: POINT position \"N526100 W0010000\" not "
                      "well formed in the record \"BAD POINT\"",
                      "KestroveDataSource.sua:17: error: CIRCLE line without a value after "
                      "RADIUS= in the record \"NO RADIUS\""}},
        {.name = "the clubs' made TYPE and CLASS lines and the strips' one CLASS line count",
         .master = masterWith({"#FILTERTAG GCATZS", "TITLE=HILL GC",
                               "CIRCLE RADIUS=2.000 "
                               "CENTRE=N520000 W0020000",
                               "#FILTERTAG GCATZE", "#FILTERTAG ULTRAS", "INCLUDE=NO", "CLASS=G",
                               "TITLE=STRIP", "CIRCLE RADIUS=0.500 CENTRE=N521000 W0021000",
                               "#FILTERTAG ULTRAE"}),
         .status = 0},
    };
    for (const Row& row : rows) runRow(row);
}

// Geometry that reads but that no airspace of the master can mean is a warning: the file is
// written as it is.
TEST(Check, AbsurdGeometryIsAWarning) {
    // One line can draw several warnings: N900000 lies beyond 62 N and also beyond the N520000 to
    // N524500 of the LIMIT line, so the pole draws two. The arc starts at the POINT before it, 30
    // minutes of longitude from its centre on the same latitude, 52°20': 30 times the cosine,
    // about 0.611, is 18.3 NM, against a radius of 2.000. The status stays 0 in these rows.
    const Row rows[] = {
        {.name = "a radius of twenty thousand miles",
         .master = masterWith({"TITLE=HUGE", "CIRCLE RADIUS=20000 CENTRE=N521000 W0021000"}),
         .findings = {"KestroveDataSource.sua:13: warning: a radius of 20000 NM, more than "
                      "100.0 NM: no airspace of the UK is so wide in the record \"HUGE\""},
         .status = 0},
        {.name = "a centre on the pole, outside the UK and outside its block",
         .master = masterWith({"TITLE=POLE", "CIRCLE RADIUS=2 CENTRE=N900000 W0021000"}),
         .findings = {"KestroveDataSource.sua:13: warning: the position N900000 W0021000 lies "
                      "outside 48-62 N and 12 W-5 E, far from the airspace of the UK in the "
                      "record \"POLE\"",
                      "KestroveDataSource.sua:13: warning: the position N900000 W0021000 lies "
                      "outside the extent its LIMIT line gives the block in the record \"POLE\""},
         .status = 0},
        {.name = "an arc whose end is nowhere near its radius",
         .master = masterWith({"TITLE=ARC", "POINT=N522000 W0010000",
                               "CLOCKWISE RADIUS=2.000 CENTRE=N522000 W0003000 TO=S900000 "
                               "E1800000",
                               "POINT=N520000 W0010000"}),
         .findings = {"KestroveDataSource.sua:14: warning: the position S900000 E1800000 lies "
                      "outside 48-62 N and 12 W-5 E, far from the airspace of the UK in the "
                      "record \"ARC\"",
                      "KestroveDataSource.sua:14: warning: the position S900000 E1800000 lies "
                      "outside the extent its LIMIT line gives the block in the record \"ARC\"",
                      "KestroveDataSource.sua:14: warning: the arc's start lies 18.3 NM from its "
                      "centre, but its radius is 2.000 NM in the record \"ARC\""},
         .status = 0},
    };
    for (const Row& row : rows) runRow(row);
}

TEST(Check, SettingsFile) {
    const Lines master =
        masterWith({"#FILTERTAG WAVE BRAVO", "INCLUDE=NO", "#FILTERTAG WAVEB", "INCLUDE=NO",
                    "#FILTERTAG GCATZS", "TITLE=Hill GC",
                    "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000", "#FILTERTAG GCATZE"});
    const Row rows[] = {
        {.name = "saved choices that match",
         .master = master,
         .settings = Lines{"[WAVEBOXSection]", "BRAVOM", "[GlidingSection]", "HOME=hill gc"},
         .status = 0},
        {.name = "values not numbers or out of range",
         .master = master,
         .settings = Lines{"MICRO=x", "NONATZ=7", "SOono=40", "SOoso=48"},
         .findings = {"Kestrove.ini:1: error: 'x' is not a valid integer value",
                      "Kestrove.ini:2: error: NONATZ= takes 0, 1 or 2: 7 is read as 2",
                      "Kestrove.ini:3: error: SOono= takes 51 to 59: 40 is read as 59",
                      "Kestrove.ini:4: error: SOoso= takes 50 to 58: 48 is read as 58"}},
        {.name = "a southern limit north of the northern one",
         .master = master,
         .settings = Lines{"SOono=52", "SOoso=56"},
         .findings = {"Kestrove.ini:2: error: the southern limit lies north of the northern "
                      "limit: both are read as no limit"}},
        {.name = "lines the reader passes over or takes for other than meant",
         .master = master,
         .settings = Lines{"[Wave Boxes]", " HIRTAs", "GONEM", "", "HOME=Vale GC"},
         .findings = {"Kestrove.ini:1: warning: \"[Wave Boxes]\" is not a section of the settings "
                      "file: the line is passed over",
                      "Kestrove.ini:2: warning: the line begins with a blank, so it is read as a "
                      "saved name and not as HIRTAs",
                      "Kestrove.ini:3: warning: \"GONEM\" names no wave box, Letter of Agreement "
                      "or radio advisory area of the master file: that group has left it",
                      "Kestrove.ini:5: warning: no gliding club of the master file is called "
                      "\"Vale GC\""},
         .status = 0},
    };
    for (const Row& row : rows) runRow(row);
}

TEST(Check, OpenAirFiles) {
    Lines entries;
    for (int n = 0; n < 104; ++n) entries.push_back("label : D");
    Lines faulty = entries;
    faulty[0] = "label D";
    faulty[1] = "label :";
    faulty[2] = "label : ZZ";
    faulty.insert(faulty.begin(), "# heading");
    Lines longer = entries;
    longer.insert(longer.end(), {"extra : D", "more : D"});
    const Row rows[] = {
        {.name = "a good mapping file", .mapping = entries, .status = 0},
        {.name = "entries without a colon or a code, and an unknown code",
         .mapping = faulty,
         .findings = {"OAMapping.ini:2: error: the entry has no ':' before its class code",
                      "OAMapping.ini:3: error: no class code after ':'",
                      "OAMapping.ini:4: warning: \"ZZ\" is not an OpenAir class that glide "
                      "computers commonly know"}},
        {.name = "too many entries, named at the first one too many",
         .mapping = longer,
         .findings = {"OAMapping.ini:105: error: the file holds 106 entries; it needs 104, one "
                      "for each TNP type and class, or the default mapping is used"}},
        {.name = "colour values that are not numbers",
         .colours = Lines{"*", "AC D", "SP 0,2,0,x,255", "SB -1,-1", "SB -1,-1,-1"},
         .findings = {"OAColours.ini:3: error: SP: 'x' is not a valid integer value",
                      "OAColours.ini:4: error: SB takes 3 numbers (red, green, blue), not 2"}},
    };
    for (const Row& row : rows) runRow(row);
}

// Status 2 sets a refused command line apart from the 1 that stands for errors found in the files.
TEST(Check, IsAloneOnTheCommandLine) {
    ScratchFolder scratch;
    EXPECT_EQ(runCli("-C '" + scratch.path().string() + "' --check -o x", scratch.path()).status,
              2);
    EXPECT_EQ(runCli("-C '" + scratch.path().string() + "' --check --list", scratch.path()).status,
              2);
}

}  // namespace
}  // namespace kestrove::testing
