/*
 * Runs the command-line program as a child process in scratch folders and checks its exit status,
 * its two output streams and the files it leaves behind. CliFolder seeds a folder with a complete
 * input; a test may overwrite part of it before the run. Tests that need another layout or current
 * folder build it themselves and call runCli directly. The files that catch the streams are gone
 * once runCli returns, so a folder counted afterwards holds just the inputs and what the program
 * left. Here status 1 stands for a file that cannot be used and 2 for a wrong command line.
 */
#include <gtest/gtest.h>

#include "CliSupport.h"

namespace kestrove::testing {
namespace {

// A working folder with the worked example's master file and settings.
struct CliFolder {
    ScratchFolder folder;
    // A failed copy throws, so a test stops here and never runs the program on half an input.
    CliFolder() {
        for (const char* name : {"KestroveDataSource.sua", "Kestrove.ini"})
            std::filesystem::copy_file(fixturePath("worked-example") / name, folder / name);
    }
    // The folder comes first as -C, so the arguments need not name it. The shell splits them, so a
    // path among them needs its own quotes.
    CliResult run(const std::string& arguments) {
        return runCli("-C '" + folder.path().string() + "' " + arguments, folder.path());
    }
};

TEST(Cli, ListsCaptionOptionsAndGroups) {
    CliFolder work;
    CliResult result = work.run("--list");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "caption\tUK Kestrove KED_0125\n"
              "option\tOutputFormat\t0\noption\tIncHIRTAs\t0\noption\tIncRTMs\t0\n"
              "option\tIncGVSs\t0\noption\tIncMATZs\t1\noption\tMicrolight\t2\n"
              "option\tUnlicenced\t2\noption\tATZasD\t0\noption\tILSMode\t0\n"
              "option\tExcludeGC\t0\noption\tHomeClub\t\noption\tHomeClubIndex\t0\n"
              "option\tExcludeAbove\t0\noption\tOmitNorthIndex\t0\noption\tOmitSouthIndex\t8\n"
              "wavebox\tBRAVO\t1\t0\t6\t10\n");
    EXPECT_EQ(result.err, "");
    // This is the name a plain run would write, so a listing that also converted would be caught
    // here.
    EXPECT_FALSE(std::filesystem::exists(work.folder / "WORKED_0125.sua"));
}

// A TAB in a name would split its record into more fields, an escape byte would garble the
// terminal: both are shown as messages show them.
TEST(Cli, ListsControlBytesVisiblyOneRecordALine) {
    CliFolder work;
    writeBytes(work.folder / "KestroveDataSource.sua",
               crlf({"*UK_0\x1B[2J1.sua", "#FILTERTAG WAVE BR\tAVO", "INCLUDE=NO", "TITLE=BRAVO",
                     "POINT=N550000 W0030000", "#FILTERTAG WAVEB", "INCLUDE=NO", "END"}));
    CliResult result = work.run("--list");
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = splitLines(result.out);
    // front() and back() are undefined on an empty vector, so the test has to stop here if nothing
    // was listed.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "caption\tUK Kestrove 0\\x1B[2J1");
    // The TABs between the fields are real, while the one in the name has become the four
    // characters \x09. Splitting on TAB therefore still gives six fields.
    EXPECT_EQ(lines.back(), "wavebox\tBR\\x09AVO\t0\t0\t2\t6");
}

TEST(Cli, WritesTheTnpFormatsUnderTheProposedNameOrTheNamedFile) {
    // A format may be given by number or by name, in any case of letters: "0" and "TNP" must give
    // the same file, as must "1" and "tnpgii". The format also decides the ending of the proposed
    // name.
    const struct {
        const char* format;
        const char* written;
        const char* expected;
    } cases[] = {
        {"0", "WORKED_0125.sua", "expected-format0.sua"},
        {"tnpgii", "WORKED_0125.air", "expected-format1.air"},
        {"TNP", "WORKED_0125.sua", "expected-format0.sua"},
        {"1", "WORKED_0125.air", "expected-format1.air"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh folder. Two cases share each output name, so a file left by an
        // earlier one could otherwise pass for the later one's.
        CliFolder work;
        std::string before = readBytes(work.folder / "Kestrove.ini");
        CliResult result = work.run(std::string("-f ") + c.format);
        EXPECT_EQ(result.status, 0) << c.format << ": " << result.err;
        EXPECT_TRUE(sameBytes(readBytes(fixturePath("worked-example") / c.expected),
                              readBytes(work.folder / c.written)))
            << c.format;
        EXPECT_EQ(readBytes(work.folder / "Kestrove.ini"), before) << "settings kept";
    }
    CliFolder work;
    // For this master file TNPSYM gives the same bytes as format 0, so both are held against one
    // expected file. The -o name replaces the proposed one.
    CliResult result = work.run("-f TNPSYM -o '" + (work.folder / "mine.sua").string() + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(sameBytes(readBytes(fixturePath("worked-example/expected-format0.sua")),
                          readBytes(work.folder / "mine.sua")));
}

TEST(Cli, SaveSettingsRewritesTheSettingsFile) {
    CliFolder work;
    // The old file has no section headings and one line that means nothing. After the run the
    // known words stand under their sections, "junk" is gone, MICRO=2 and NONATZ=2 have been
    // filled in, and -f 2 is kept as TNPSYM.
    writeBytes(work.folder / "Kestrove.ini", crlf({"BRAVOM", "HIRTAs", "junk"}));
    CliResult result = work.run("--save-settings -f 2");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readBytes(work.folder / "Kestrove.ini"),
              crlf({"[GENERALSection]", "HIRTAs", "MICRO=2", "NONATZ=2", "[WAVEBOXSection]",
                    "BRAVOM", "[LOASection]", "[RAAOmit]", "[SpacialSection]", "[GlidingSection]",
                    "[OUTPUTSection]", "TNPSYM"}));
}

TEST(Cli, ExitStatusTellsUsageErrorsFromFileErrors) {
    // The first five are mistakes in the arguments and end with 2; the last is well formed but
    // names a folder that is not there and ends with 1. "oair2" shows that a format name must
    // match whole, not just at its start.
    const struct {
        const char* arguments;
        int status;
        const char* errorText;
    } cases[] = {
        {"-f 7", 2, "unknown output format '7'"},
        {"-f oair2", 2, "unknown output format"},
        {"--bogus", 2, "bogus"},
        // The picture is all --map writes, as --check writes nothing.
        {"--map map.svg -o out.sua", 2, "excludes"},
        {"--save-settings --map map.svg", 2, "excludes"},
        {"-C /nonexistent-kestrove-folder", 1,
         "/nonexistent-kestrove-folder/KestroveDataSource.sua: No such file or directory"},
    };
    for (const auto& c : cases) {
        ScratchFolder scratch;
        CliResult result = runCli(c.arguments, scratch.path());
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_NE(result.err.find(c.errorText), std::string::npos)
            << c.arguments << ": " << result.err;
    }
    ScratchFolder scratch;
    // KESTROVE_VERSION is joined to its neighbours as adjacent string literals, so it must itself
    // be defined as one.
    EXPECT_EQ(runCli("--version", scratch.path()).out, "kestrove-cli " KESTROVE_VERSION "\n");
    EXPECT_EQ(runCli("--help", scratch.path()).status, 0);
}

// The smallest record a glide computer loads.
const char* const kCircle = "CIRCLE RADIUS=1 CENTRE=N520000 W0020000";

TEST(Cli, NeverWritesOutsideTheFolderOnTheHeadersSay) {
    const char* headers[] = {"*../escaped.sua", "*sub/dir/inside.sua", "*..\\win.sua"};
    const char* written[] = {"escaped.sua", "inside.sua", "win.sua"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The working folder lies one level down, so a name that climbed out with "../" would
        // still land inside the scratch folder, where the check below finds it and the cleanup can
        // reach it.
        ScratchFolder outer;
        std::filesystem::create_directory(outer / "work");
        writeBytes(outer / "work" / "KestroveDataSource.sua",
                   crlf({headers[i], "TITLE=A", kCircle, "END"}));
        CliResult result = runCli("-C '" + (outer / "work").string() + "'", outer.path());
        EXPECT_EQ(result.status, 0) << headers[i] << ": " << result.err;
        // Just the last part of the header's name is used, with both kinds of slash as separators:
        // "*sub/dir/inside.sua" writes inside.sua in the working folder itself.
        EXPECT_EQ(readBytes(outer / "work" / written[i]), crlf({"TITLE=A", kCircle, "END"}))
            << headers[i];
        EXPECT_FALSE(std::filesystem::exists(outer / "escaped.sua"));
    }
    ScratchFolder outer;
    // Nothing usable is left of "..", so the run must fail instead of making up a name.
    writeBytes(outer / "KestroveDataSource.sua", crlf({"*..", "END"}));
    CliResult result = runCli("-C '" + outer.path().string() + "'", outer.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("no usable output name"), std::string::npos) << result.err;
}

TEST(Cli, MessagesGoToStandardErrorOneLinePerLine) {
    CliFolder work;
    writeBytes(work.folder / "KestroveDataSource.sua",
               crlf({"*UK_1226.sua", "TITLE=A", kCircle, "END"}));
    CliResult result = work.run("-f OAIR");
    EXPECT_EQ(result.status, 0) << result.err;
    // The whole stream is compared, so a carriage return left between the lines of a message would
    // fail here. The missing mapping file is a notice, not an error, and the status stays 0.
    EXPECT_EQ(result.err,
              "User OpenAir mapping file not found.\n"
              "Default mapping will be used and mapping file\n"
              "will be created for user customisation.\n");
}

// A disk that ignores case would take these names for the program's own files, and the next
// run would read the output as one of them: refused whether or not the file exists yet, with
// the names relative to the current folder, as a script in the working folder gives them.
TEST(Cli, TheProgramsOwnFilesInAnotherCaseAreRefusedBeforeTheyExist) {
    const struct {
        const char* arguments;
        const char* named;
    } cases[] = {
        {"-C . -f 3 -o oamapping.INI", "oamapping.INI"},
        {"-f 0 --save-settings -o kestrove.ini", "kestrove.ini"},
        {"-C . -f 4 -o ./OACOLOURS.INI", "./OACOLOURS.INI"},
        {"-C sub/.. -f 0 -o sub/../kestrovedatasource.SUA", "sub/../kestrovedatasource.SUA"},
        {"-C . -f 0 -o link", "link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        ScratchFolder folder;
        writeBytes(folder / "KestroveDataSource.sua", crlf({"*UK_1226.sua", "TITLE=A", "END"}));
        std::filesystem::create_directory(folder / "sub");
        // The link dangles, as OAMAPPING.ini is never created. The last case can therefore be
        // refused only by looking at the name the link points to.
        std::filesystem::create_symlink("OAMAPPING.ini", folder / "link");
        // The prefix changes the shell's folder before the program starts, so the relative names
        // resolve there. The second case has no -C and depends on it wholly.
        const CliResult result = runCli(c.arguments, folder.path(), KESTROVE_CLI,
                                        "cd '" + folder.path().string() + "' &&");
        EXPECT_EQ(result.status, 1);
        // The message starts with the name as it was typed, "./" and "sub/../" included, not with
        // a resolved path.
        EXPECT_TRUE(result.err.starts_with(std::string(c.named) + ": ")) << result.err;
        // The three entries are the master file, "sub" and the link, which counts as an entry even
        // though its target is absent.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                std::filesystem::directory_iterator()),
                  3)
            << "nothing written beside the master file";
    }
}

// A link's relative target lies in the link's own folder, the current one for a bare name.
TEST(Cli, ALinkNamedFromItsOwnFolderWritesWhereItPoints) {
    CliFolder work;
    const std::filesystem::path folder = work.folder.path();
    std::filesystem::create_directory(folder / "card");
    std::filesystem::create_symlink("new.sua", folder / "link");
    std::filesystem::create_symlink("card/new.sua", folder / "to-card");
    std::filesystem::create_symlink("no-card/new.sua", folder / "to-no-card");
    const std::string here = "cd '" + folder.string() + "' &&";
    for (const char* link : {"link", "to-card"}) {
        // No -f is given, so the format comes from the copied settings, which select format 0;
        // hence the expected file below.
        const CliResult result = runCli(std::string("-C . -o ") + link, folder, KESTROVE_CLI, here);
        EXPECT_EQ(result.status, 0) << link << ": " << result.err;
        // Putting the output in place of the named path would turn the link into a plain file. The
        // link must survive and its target receive the bytes.
        EXPECT_TRUE(std::filesystem::is_symlink(folder / link));
    }
    const std::string expected = readBytes(fixturePath("worked-example/expected-format0.sua"));
    EXPECT_TRUE(sameBytes(expected, readBytes(folder / "new.sua")));
    EXPECT_TRUE(sameBytes(expected, readBytes(folder / "card" / "new.sua")));
    // A missing target file is created, as the two links above show, but a missing target folder
    // is not.
    const CliResult refused = runCli("-C . -o to-no-card", folder, KESTROVE_CLI, here);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "to-no-card: is a link to no-card/new.sua, and the folder it points into is not "
              "there\n");
}

// END is the only mark that a master file is whole: one cut short writes nothing at all, and
// its listing would be part of one.
TEST(Cli, AMasterFileCutShortWritesNothingAndListsNothing) {
    for (const char* arguments : {"-f OAIR --save-settings", "--list"}) {
        SCOPED_TRACE(arguments);
        CliFolder work;
        const std::string master = (work.folder / "KestroveDataSource.sua").string();
        writeBytes(master, crlf({"*NOEND.sua", "TITLE=A"}));
        CliResult result = work.run(arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        std::string expected = master + " has no END line: it was read to its end.\n";
        // Both runs report the missing END line, but only the run that was to write adds that no
        // output comes of it.
        if (std::string(arguments) != "--list")
            expected += master +
                        ": has no END line: it may have been cut short, so no output "
                        "is written from it\n";
        EXPECT_EQ(result.err, expected);
        // An OAIR run normally creates a mapping file as well, so a count of two shows that this
        // one was held back along with the output.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.folder.path()),
                                std::filesystem::directory_iterator()),
                  2)
            << "only the master and settings files are there";
        // The first run asked for --save-settings, so unchanged bytes show that the refusal covers
        // the settings too.
        EXPECT_EQ(readBytes(work.folder / "Kestrove.ini"),
                  readBytes(fixturePath("worked-example/Kestrove.ini")));
    }
}

}  // namespace
}  // namespace kestrove::testing
