// Damaged files and failing disks, one table per file the system reads or writes, run through
// kestrove-cli: every row must end in a clear message naming the file (and the line, where
// there is one), exit status 1 for a fault, and every file in the folder whole or untouched.
// Rows already pinned elsewhere are not repeated here: the master file missing (CliTest,
// RunSequenceTest), no END line (CliTest, FilterPassTest), a mapping file that is empty or
// missing (OpenAirPrepareTest), boundary lines too short (OpenAirLineTest), a header naming
// folders or ".." (CliTest).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "CliSupport.h"
#include "FailingDisk.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/TextFile.h"
#include "run/OutputName.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The names the program looks for in its working folder. The expected messages in the tables below
// spell them out again, so a change here has to be carried into those texts too.
constexpr const char* kMaster = "KestroveDataSource.sua";
constexpr const char* kSettings = "Kestrove.ini";
constexpr const char* kMapping = "OAMapping.ini";
constexpr const char* kColours = "OAColours.ini";
// The names the worked example's header proposes, present before every run.
constexpr const char* kTnpOutput = "WORKED_0125.sua";
// Formats 3 and 4 write to this name and the lower ones to the .sua name, since both come from the
// same header with the ending changed to suit the format.
constexpr const char* kOpenAirOutput = "WORKED_0125.txt";
// Short and unlike any real output, so a run that empties, cuts or replaces the earlier file shows
// up as a change in the snapshot.
constexpr const char* kOldOutput = "output of an earlier run\r\n";
// The smallest record a glide computer loads, after a TITLE line.
constexpr const char* kCircle = "CIRCLE RADIUS=1 CENTRE=N520000 W0020000";

// Single quotes keep blanks and dollar signs from the shell. The path must hold no single quote
// itself, which would end the word early.
std::string shellWord(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::string expand(std::string text, const fs::path& dir) {
    // The search starts from the front again after each replacement, so a text may name the folder
    // several times. The folder's own path must not contain the mark, or the loop would not end.
    // The 5 is the length of the mark.
    for (std::size_t at; (at = text.find("{DIR}")) != std::string::npos;)
        text.replace(at, 5, dir.string());
    return text;
}

// Bytes that look like nothing in particular, the same on every run.
std::string garbage(std::size_t size, unsigned seed) {
    // The C++ standard fixes the sequence this generator gives for a seed, but not what the
    // distributions make of it, so the raw numbers are used and their low eight bits kept. The
    // tests pass different seeds to get different bytes.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string withNul(std::string_view before, std::string_view after) {
    // The NUL is added as a character of its own because a view or string made from a literal ends
    // before the first NUL. withNul("TITLE=A", "B") is nine bytes long.
    return std::string(before) + '\0' + std::string(after);
}

std::string withLineEnds(const Lines& lines, const std::vector<const char*>& ends) {
    std::string text;
    // The ends are dealt out in turn and start over: with four of them, the fifth line gets the
    // first again. The last line gets an end as well. The list of ends must not be empty, as its
    // size is the divisor.
    for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + ends[i % ends.size()];
    return text;
}

Lines linesOf(const fs::path& file) {
    return splitCrlf(readBytes(file));
}

std::size_t count(const std::string& text, std::string_view part) {
    std::size_t found = 0;
    // Moves on by one position after each find, so overlapping finds would count too. For the
    // single NUL byte it is used with, that makes no difference.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// What the writer puts out when nothing is chosen. Several rows insert lines by position: 3 is the
// wave box header, 4 the LoA header, 6 the spatial header and 8 the output header.
const Lines kDefaultSettings{"[GENERALSection]", "MICRO=2",          "NONATZ=2",
                             "[WAVEBOXSection]", "[LOASection]",     "[RAAOmit]",
                             "[SpacialSection]", "[GlidingSection]", "[OUTPUTSection]"};

Lines settingsWith(std::size_t at, const Lines& extra) {
    Lines lines = kDefaultSettings;
    // The extra lines go before the line now at position at: settingsWith(4, {"BRAVOM"}) puts the
    // box between the wave box header and the LoA header.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
    return lines;
}

// The worked example with its settings, the default OpenAir files and earlier outputs.
void fillWorkingFolder(const fs::path& dir) {
    fs::create_directories(dir);
    // copy_file() throws when the target is already there, so this has to run on a folder that
    // does not hold these files yet.
    for (const char* name : {kMaster, kSettings})
        fs::copy_file(fixturePath("worked-example") / name, dir / name);
    for (const char* name : {kMapping, kColours})
        fs::copy_file(fixturePath("openair-default-files") / name, dir / name);
    // Both outputs exist beforehand, whatever format the row runs, so each row also proves that
    // the output of the other kind is left alone.
    writeBytes(dir / kTnpOutput, kOldOutput);
    writeBytes(dir / kOpenAirOutput, kOldOutput);
}

void replaceByFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
    // With something inside, the folder cannot be taken away by a plain remove(), so a program
    // that tried to clear the path before writing would not get past it unnoticed.
    writeBytes(file / "inside", "x");
}

void replaceByPipe(const fs::path& file) {
    fs::remove(file);
    // ASSERT leaves just this function, not the test: after a failure here the row still runs,
    // without the pipe, and the test is marked failed.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

void replaceByLinkLoop(const fs::path& file) {
    fs::remove(file);
    // The target is the link's own bare name, looked up in the link's folder, so following it
    // leads back to itself until the system gives up.
    fs::create_symlink(file.filename(), file);
}

// Each file by name with its bytes; what is not a plain file by its kind.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const fs::path& folder) {
    Snapshot files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Looks at the entry itself and does not follow links: a looping link would give an error
        // here, and a link to a file must count as a link, so that replacing it by a plain file is
        // seen.
        const fs::file_status status = entry.symlink_status();
        std::string& bytes = files[entry.path().filename().string()];
        // Plain files alone are opened. A pipe falls through to the last case unread, because
        // reading one without a writer would block the test. A folder is noted by kind and its
        // contents are not looked at, so a row that expects something inside one has to look in
        // its check. File modes are not recorded either.
        if (fs::is_symlink(status))
            bytes = "<link>";
        else if (fs::is_directory(status))
            bytes = "<folder>";
        else if (fs::is_regular_file(status))
            bytes = readBytes(entry.path());
        else
            bytes = "<other>";
    }
    return files;
}

// Every file as it was, except those the run may create or rewrite; nothing else appears.
::testing::AssertionResult untouchedExcept(const Snapshot& before, const Snapshot& after,
                                           const std::set<std::string>& mayChange) {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // Tells the first fault from the later ones: the first turns the result into a failure, the
    // later ones add their text to it. Assigning a new failure each time would lose the names
    // already collected.
    bool good = true;
    auto fault = [&](const std::string& name, const char* what) {
        if (good) result = ::testing::AssertionFailure();
        good = false;
        result << name << " " << what << "; ";
    };
    // Goes through the old names to find what vanished or changed. A name in mayChange may do
    // either: the list permits a change but does not demand one, so a row that needs the new
    // contents proves them in its check.
    for (const auto& [name, bytes] : before) {
        auto now = after.find(name);
        if (now == after.end() && !mayChange.contains(name))
            fault(name, "vanished");
        else if (now == after.end())
            continue;
        else if (now->second != bytes && !mayChange.contains(name))
            fault(name, "changed");
    }
    // The second pass catches names that were not there before, such as a temporary file left
    // behind by a failed run.
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name) && !mayChange.contains(name)) fault(name, "appeared");
    }
    return result;
}

// One case of a table. The rows name their fields, and C++ demands the order of declaration for
// that, so a new field belongs where the rows can still list it in order. Fields with a default
// may be left out; a row without mayChange says that nothing at all in the folder changes.
struct Row {
    std::string name;
    std::function<void(const fs::path& dir)> setUp;
    std::string arguments;  // after "-C DIR"; {DIR} stands for the working folder
    int status;
    // Pieces of text, not whole lines: each is looked for on its own, so neither their order nor
    // other output matters.
    Lines messages = {};  // each appears in standard error
    std::set<std::string> mayChange = {};
    std::function<void(const fs::path& dir)> check = {};
    // A path below DIR. The row where the working folder is a regular file sets it to the master
    // file's name, which makes the program look for its files below a file.
    std::string workingFolder = "";  // -C, when it is not DIR itself
};

// One row in a fresh working folder: its status, its messages, and every file as it should be.
void runRow(const Row& row, const fs::path& cli = KESTROVE_CLI, const std::string& prefix = "",
            mode_t folderMode = 0) {
    SCOPED_TRACE(row.name);
    ScratchFolder scratch;
    // Another user must reach the working folder whatever the umask.
    fs::permissions(scratch.path(), static_cast<fs::perms>(0755));
    // A folder below the scratch folder, so that whatever a run leaves beside it stays out of the
    // snapshot.
    const fs::path dir = scratch / "work";
    fillWorkingFolder(dir);
    row.setUp(dir);
    // After the row's set-up, because a folder without write permission would refuse the set-up's
    // own changes when the test is not run as root. Mode 0 means the mode is left as it is.
    if (folderMode != 0) fs::permissions(dir, static_cast<fs::perms>(folderMode));
    // Taken after the set-up, so the damage a row puts in is part of the state to be kept. The
    // program must not repair or remove it unless the row allows that.
    const Snapshot before = snapshot(dir);
    const fs::path folder = row.workingFolder.empty() ? dir : dir / row.workingFolder;
    const CliResult run = runCli("-C " + shellWord(folder) + " " + expand(row.arguments, dir),
                                 scratch.path(), cli, prefix);
    EXPECT_EQ(run.status, row.status) << run.err;
    // The error text is cut to 2000 characters in the failure report, as rows with damaged input
    // can make it very long. The search itself covers all of it.
    for (const std::string& message : row.messages)
        EXPECT_NE(run.err.find(expand(message, dir)), std::string::npos)
            << "missing: " << expand(message, dir) << "\nin: " << run.err.substr(0, 2000);
    // Gives the owner back full rights on the folder, which a row may have made read-only, before
    // its files are read again and the scratch folder is cleared away.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(untouchedExcept(before, snapshot(dir), row.mayChange));
    // Runs even when an expectation above has failed, so one run of the test shows all that is
    // wrong with a row.
    if (row.check) row.check(dir);
}

void writeMaster(const fs::path& dir, const Lines& lines) {
    writeBytes(dir / kMaster, crlf(lines));
}

const Lines kWorkedBody{"#FILTERTAG LIMIT 03500 N524500 N520000",
                        "TITLE=ALPHA CTR",
                        "CLASS=D",
                        "POINT=N524500 W0010000",
                        "#FILTERTAG WAVE BRAVO",
                        "INCLUDE=NO",
                        "TITLE=BRAVO",
                        "POINT=N550000 W0030000",
                        "#FILTERTAG WAVEB",
                        "INCLUDE=NO",
                        "TITLE=BRAVO EDGE",
                        "POINT=N551000 W0031000",
                        "END"};

// The header names the output but does not appear in it, so a row can put in any header and still
// compare with the same expected file.
Lines workedMaster(const std::string& header = "*WORKED_0125.sua") {
    Lines lines{header};
    lines.insert(lines.end(), kWorkedBody.begin(), kWorkedBody.end());
    return lines;
}

void expectWorkedOutput(const fs::path& output) {
    // Holds for format 0 with BRAVO selected and its boundaries not. Settings that choose anything
    // else touching these records need an expected text of their own.
    EXPECT_TRUE(sameBytes(readBytes(fixturePath("worked-example/expected-format0.sua")),
                          readBytes(output)));
}

TEST(BadInput, MasterFileFaultsAndDamage) {
    // 6,291,456 bytes, six times the longest line the readers accept.
    const std::string sixMegabytes(6 << 20, 'Q');
    // 65,536 bytes: however its line ends fall, no line in it can reach the length limit, so these
    // rows test the contents and not the length.
    const std::string noise = garbage(64 << 10, 1);
    const Row rows[] = {
        {.name = "a folder where the file should be",
         .setUp = [](const fs::path& d) { replaceByFolder(d / kMaster); },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua: Is a directory"}},
        {.name = "a pipe where the file should be, which would block a reader",
         .setUp = [](const fs::path& d) { replaceByPipe(d / kMaster); },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua: not a regular file"}},
        {.name = "a link that loops onto itself",
         .setUp = [](const fs::path& d) { replaceByLinkLoop(d / kMaster); },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua: Too many levels of symbolic links"}},
        {.name = "the working folder is a regular file",
         .setUp = [](const fs::path&) {},
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua/KestroveDataSource.sua: Not a directory"},
         .workingFolder = kMaster},
        {.name = "empty",
         .setUp = [](const fs::path& d) { writeBytes(d / kMaster, ""); },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua has no END line",
                      "{DIR}/KestroveDataSource.sua: has no END line: it may have been cut "
                      "short, so no output is written from it"}},
        {.name = "empty, with the output named",
         .setUp = [](const fs::path& d) { writeBytes(d / kMaster, ""); },
         .arguments = "-f 0 -o {DIR}/named",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua has no END line"},
         .mayChange = {"named"},
         .check = [](const fs::path& d) { EXPECT_EQ(readBytes(d / "named"), ""); }},
        {.name = "binary garbage with NUL bytes, ended",
         .setUp = [&](const fs::path& d) { writeBytes(d / kMaster, noise + "\r\nEND\r\n"); },
         .arguments = "-f 0 -o {DIR}/named",
         .status = 0,
         .mayChange = {"named"},
         .check =
             [&](const fs::path& d) {
                 // Every byte after the header goes through as read: none is lost or added.
                 const std::string out = readBytes(d / "named");
                 // The first line of the garbage is the header, which is not written, so its NUL
                 // bytes must not be counted.
                 const std::size_t header = noise.find_first_of("\r\n");
                 // The NUL is passed as a string of length one: the literal "\0" would arrive as
                 // an empty text, which is found at every position.
                 EXPECT_EQ(count(out, std::string(1, '\0')),
                           count(noise.substr(header), std::string(1, '\0')));
             }},
        {.name = "binary garbage without an END line writes nothing at all",
         .setUp = [&](const fs::path& d) { writeBytes(d / kMaster, noise); },
         .arguments = "-f 4 --save-settings -o {DIR}/named",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua has no END line",
                      "{DIR}/KestroveDataSource.sua: has no END line: it may have been cut "
                      "short, so no output is written from it"}},
        {.name = "NUL bytes inside records pass through",
         .setUp =
             [](const fs::path& d) {
                 // The second NUL makes up the whole name of a wave box. No setting selects such a
                 // name, so its INCLUDE=YES has to come out as INCLUDE=NO.
                 writeMaster(d, {"*WORKED_0125.sua", withNul("TITLE=A", "B"), kCircle,
                                 withNul("#FILTERTAG WAVE ", ""), "INCLUDE=YES", "END"});
             },
         .arguments = "-f 0",
         .status = 0,
         .mayChange = {kTnpOutput},
         .check =
             [](const fs::path& d) {
                 // The tag line itself is gone from the output, while the NUL inside the title is
                 // still in its place.
                 EXPECT_EQ(linesOf(d / kTnpOutput),
                           (Lines{withNul("TITLE=A", "B"), kCircle, "INCLUDE=NO", "END"}));
             }},
        {.name = "a NUL byte in the name the header proposes",
         .setUp =
             [](const fs::path& d) { writeMaster(d, workedMaster(withNul("*WORKED", ".sua"))); },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua, line 1: the header proposes WORKED\\0.sua, "
                      "a name with a character Windows does not allow in a file name"}},
        {.name = "a NUL byte in a LIMIT field is named whole in the message, visibly",
         .setUp =
             [](const fs::path& d) {
                 // The height field is five columns wide. The NUL takes the third, so the field
                 // holds 0, 3, NUL, 5, 0, and the message shows it as '03\050' instead of breaking
                 // off after 03.
                 writeMaster(d, {"*WORKED_0125.sua",
                                 withNul("#FILTERTAG LIMIT 03", "500 N524500 N520000"), "END"});
             },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua, line 2: '03\\050' is not a valid "
                      "integer value"}},
        {.name = "a line of several megabytes is damage, found before it is held whole",
         .setUp =
             [&](const fs::path& d) {
                 writeMaster(d, {"*X.sua", "TITLE=" + sixMegabytes, "END"});
             },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua: line 2 is longer than 1 MiB: the file is "
                      "damaged"}},
        {.name = "megabytes of zero bytes after a good header, without a line end",
         .setUp =
             [&](const fs::path& d) {
                 writeBytes(d / kMaster, "*X.sua\r\n" + std::string(3 << 20, '\0'));
             },
         .arguments = "-f 3",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua: line 2 is longer than 1 MiB: the file is "
                      "damaged"}},
        {.name = "a line just short of 1 MiB goes through whole, in OpenAir",
         .setUp =
             [&](const fs::path& d) {
                 // The title's keyword is 6 bytes and the filler 1,048,570, so the line comes to
                 // 1,048,576 bytes, which is 1 MiB exactly. Longer lines alone are refused, so
                 // this one marks the last length that passes.
                 writeMaster(d, {"*X.sua", "TITLE=" + std::string((1 << 20) - 6, 'Q'),
                                 "POINT=N524500 W0010000", "END"});
             },
         .arguments = "-f 3",
         .status = 0,
         .messages = {"User OpenAir mapping file successfully read."},
         .mayChange = {"X.txt"},
         .check =
             [&](const fs::path& d) {
                 // OpenAir output keeps 99 characters of the title. The two empty strings are
                 // empty lines that stand between the name and the first point.
                 EXPECT_EQ(linesOf(d / "X.txt"), (Lines{"AC X", "AN " + std::string(99, 'Q'), "",
                                                        "", "DP 52:45:00 N 001:00:00 W"}));
             }},
        {.name = "CR-only line ends",
         .setUp =
             [](const fs::path& d) {
                 // The last line is ended by CR as well, so END is followed by a line end here
                 // like every other line.
                 writeBytes(d / kMaster, withLineEnds(workedMaster(), {"\r"}));
             },
         .arguments = "-f 0",
         .status = 0,
         .mayChange = {kTnpOutput},
         .check = [](const fs::path& d) { expectWorkedOutput(d / kTnpOutput); }},
        {.name = "mixed line ends",
         .setUp =
             [](const fs::path& d) {
                 writeBytes(d / kMaster,
                            withLineEnds(workedMaster(), {"\r\n", "\n", "\r", "\n\r"}));
             },
         .arguments = "-f 0",
         .status = 0,
         .mayChange = {kTnpOutput},
         .check =
             // "\n\r" is two line ends; the empty line between them is not written.
         [](const fs::path& d) { expectWorkedOutput(d / kTnpOutput); }},
        {.name = "END as the header, and no END after it",
         .setUp =
             [](const fs::path& d) {
                 // The first line is the header whatever it says, so this END does not count and
                 // the file is treated as one that was cut short.
                 writeMaster(d, {"END", "TITLE=A", "POINT=N524500 W0010000"});
             },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua has no END line"}},
        {.name = "a LIMIT line shorter than its fields",
         .setUp =
             [](const fs::path& d) {
                 // The line stops inside its second field. Columns past the end of the line read
                 // as an empty text, which is why the message quotes nothing between its marks.
                 // The settings may be rewritten although the run fails, as the row asks for them
                 // to be saved.
                 writeMaster(d,
                             {"*WORKED_0125.sua", "TITLE=A", "#FILTERTAG LIMIT 03500 N52", "END"});
             },
         .arguments = "-f 0 --save-settings",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua, line 3: '' is not a valid integer value"},
         .mayChange = {kSettings}},
        {.name = "a LIMIT line with letters in its southern field",
         .setUp =
             [](const fs::path& d) {
                 // Height and northern field are good here, so the message must come from the
                 // degrees of the third field: 'XX' is what stands after its N.
                 writeMaster(d,
                             {"*WORKED_0125.sua", "#FILTERTAG LIMIT 03500 N524500 NXX0000", "END"});
             },
         .arguments = "-f 3",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua, line 2: 'XX' is not a valid integer value"}},
        {.name = "WAVE without WAVEB, WAVEB twice, LOAI without LOAE",
         .setUp =
             [](const fs::path& d) {
                 writeMaster(d, {"*WORKED_0125.sua", "#FILTERTAG WAVE BRAVO", "INCLUDE=NO",
                                 "#FILTERTAG WAVE OTHER", "INCLUDE=NO", "#FILTERTAG WAVEB",
                                 "INCLUDE=NO", "#FILTERTAG WAVEB", "INCLUDE=NO", "#FILTERTAG LOAI",
                                 "INCLUDE=NO", "#FILTERTAG WAVEB", "INCLUDE=NO", "END"});
             },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua, line 4: every \"#FILTERTAG WAVE\" tag",
                      "{DIR}/KestroveDataSource.sua, line 10: every \"#FILTERTAG LOAE\" tag"},
         .mayChange = {kTnpOutput},
         .check =
             [](const fs::path& d) {
                 // The settings select BRAVO. With no WAVEB between them, OTHER shares BRAVO's
                 // choice, as the message warns; tags beyond the lists count as unchosen.
                 EXPECT_EQ(linesOf(d / kTnpOutput),
                           (Lines{"INCLUDE=YES", "INCLUDE=YES", "INCLUDE=NO", "#INCLUDE=NO",
                                  "INCLUDE=NO", "#INCLUDE=NO", "END"}));
             }},
        {.name = "empty names and an empty TITLE= among the gliding sites",
         .setUp =
             [](const fs::path& d) {
                 // Each kind of tag appears without a name, or with an empty one, to show that an
                 // empty name cannot be chosen by accident.
                 writeMaster(
                     d, {"*WORKED_0125.sua", "#FILTERTAG WAVE ", "INCLUDE=NO", "#FILTERTAG WAVEB",
                         "INCLUDE=NO", "#FILTERTAG LOAE", "INCLUDE=NO", "#FILTERTAG LOAI",
                         "INCLUDE=NO", "#FILTERTAG RAA", "INCLUDE=YES", "#FILTERTAG GCATZS",
                         "TITLE=", kCircle, "#FILTERTAG GCATZE", "END"});
                 // "M" and "B" are what a selected box with an empty name would be saved as: no
                 // name, then the mark. HOME= gives an empty club in the same way. All of them
                 // must choose nothing.
                 writeBytes(d / kSettings, crlf({"M", "", "HOME=", "[RAAOmit]", "B"}));
             },
         .arguments = "-f 0 --save-settings",
         .status = 0,
         .mayChange = {kSettings, kTnpOutput},
         .check =
             [](const fs::path& d) {
                 // Nothing is chosen by an empty name, so nothing is saved for one.
                 EXPECT_EQ(linesOf(d / kSettings), kDefaultSettings);
                 // The unnamed area after RAA stays INCLUDE=YES, since the settings list the areas
                 // to leave out and an empty line names none. The gliding site comes out as a
                 // record of its own with TYPE and CLASS lines ahead of its empty title.
                 EXPECT_EQ(
                     linesOf(d / kTnpOutput),
                     (Lines{"INCLUDE=NO", "#INCLUDE=NO", "INCLUDE=YES", "INCLUDE=NO", "INCLUDE=YES",
                            "#", "TYPE=GSEC", "CLASS=G", "TITLE=", kCircle, "#", "END"}));
             }},
    };
    // Each row gets a fresh folder and its faults are recorded without stopping, so one bad row
    // does not hide those after it.
    for (const Row& row : rows) runRow(row);
}

TEST(BadInput, SettingsFileFaultsAndDamage) {
    const std::string sixMegabytes(6 << 20, 'Q');
    const Row rows[] = {
        {.name = "a folder where the file should be",
         .setUp = [](const fs::path& d) { replaceByFolder(d / kSettings); },
         .arguments = "-f 0 --save-settings",
         .status = 1,
         .messages = {"{DIR}/Kestrove.ini: Is a directory"}},
        {.name = "a pipe where the file should be",
         .setUp = [](const fs::path& d) { replaceByPipe(d / kSettings); },
         .arguments = "-f 0 --save-settings",
         .status = 1,
         .messages = {"{DIR}/Kestrove.ini: not a regular file"}},
        {.name = "a link that loops onto itself is not taken for a missing file",
         .setUp = [](const fs::path& d) { replaceByLinkLoop(d / kSettings); },
         .arguments = "-f 0 --save-settings",
         .status = 1,
         .messages = {"{DIR}/Kestrove.ini: Too many levels of symbolic links"}},
        {.name = "missing",
         .setUp = [](const fs::path& d) { fs::remove(d / kSettings); },
         .arguments = "-f 0 --save-settings",
         .status = 0,
         .mayChange = {kSettings, kTnpOutput},
         .check = [](const fs::path& d) { EXPECT_EQ(linesOf(d / kSettings), kDefaultSettings); }},
        {.name = "empty",
         .setUp = [](const fs::path& d) { writeBytes(d / kSettings, ""); },
         .arguments = "-f 0 --save-settings",
         .status = 0,
         .mayChange = {kSettings, kTnpOutput},
         .check = [](const fs::path& d) { EXPECT_EQ(linesOf(d / kSettings), kDefaultSettings); }},
        {.name = "binary garbage with NUL bytes names nothing and is not saved again",
         .setUp = [](const fs::path& d) { writeBytes(d / kSettings, garbage(64 << 10, 2)); },
         .arguments = "-f 0 --save-settings",
         .status = 0,
         .mayChange = {kSettings, kTnpOutput},
         .check = [](const fs::path& d) { EXPECT_EQ(linesOf(d / kSettings), kDefaultSettings); }},
        {.name = "a line of several megabytes is damage, and nothing is written",
         .setUp =
             [&](const fs::path& d) { writeBytes(d / kSettings, crlf({"BRAVOM" + sixMegabytes})); },
         .arguments = "-f 0 --save-settings",
         .status = 1,
         .messages = {"{DIR}/Kestrove.ini: line 1 is longer than 1 MiB: the file is damaged"}},
        {.name = "a line just short of 1 MiB still selects the wave box it begins with",
         .setUp =
             [&](const fs::path& d) {
                 // Six bytes of name and mark and 1,048,570 of filler make a line of 1 MiB
                 // exactly, the longest that is read.
                 writeBytes(d / kSettings, crlf({"BRAVOM" + std::string((1 << 20) - 6, 'Q')}));
             },
         .arguments = "-f 0 --save-settings",
         .status = 0,
         .mayChange = {kSettings, kTnpOutput},
         .check =
             [](const fs::path& d) {
                 // Saved from the scanned box and not from the line, so the filler behind the name
                 // and mark is gone.
                 EXPECT_EQ(linesOf(d / kSettings), settingsWith(4, {"BRAVOM"}));
                 expectWorkedOutput(d / kTnpOutput);
             }},
        {.name = "CR-only line ends",
         .setUp =
             [](const fs::path& d) {
                 // The last line has no line end at all and must still be read. SOoba stands under
                 // the wave box header here, which does not matter, because keywords are matched
                 // without regard to the section.
                 writeBytes(d / kSettings, "HIRTAs\rMICRO=0\r[WAVEBOXSection]\rBRAVOM\rSOoba");
             },
         .arguments = "-f 0 --save-settings",
         .status = 0,
         .mayChange = {kSettings, kTnpOutput},
         .check =
             [](const fs::path& d) {
                 Lines expected = kDefaultSettings;
                 expected[1] = "MICRO=0";
                 // Each insertion moves the later lines down by one, and the positions count the
                 // ones already made: HIRTAs at 1 moves the wave box header to 4, so BRAVOM goes
                 // in at 5; the spatial header is then at 8, so SOoba goes in at 9. The insertions
                 // cannot be reordered without new numbers.
                 expected.insert(expected.begin() + 1, "HIRTAs");
                 expected.insert(expected.begin() + 5, "BRAVOM");
                 expected.insert(expected.begin() + 9, "SOoba");
                 EXPECT_EQ(linesOf(d / kSettings), expected);
             }},
        {.name = "mixed line ends",
         .setUp =
             [](const fs::path& d) {
                 // The "\n\r" after NoGC leaves an empty line, which is handed on as a saved name
                 // and chooses nothing. The run is given no format, so the one named on the last
                 // line, which has no line end, has to be used.
                 writeBytes(d / kSettings, "GVSs\nBRAVOM\r\nBRAVOB\rNoGC\n\rTNPSYM");
             },
         .arguments = "--save-settings",
         .status = 0,
         .mayChange = {kSettings, kTnpOutput},
         .check =
             [](const fs::path& d) {
                 // The words come back in the writer's order and under its headers, with the two
                 // numbered choices added at their defaults, as the file read held neither.
                 EXPECT_EQ(
                     linesOf(d / kSettings),
                     (Lines{"[GENERALSection]", "GVSs", "MICRO=2", "NONATZ=2", "[WAVEBOXSection]",
                            "BRAVOM", "BRAVOB", "[LOASection]", "[RAAOmit]", "[SpacialSection]",
                            "[GlidingSection]", "NoGC", "[OUTPUTSection]", "TNPSYM"}));
             }},
        {.name = "a value that is not a number",
         .setUp =
             [](const fs::path& d) {
                 // HIRTAs before the bad value would read well, and the settings are to be saved,
                 // yet neither the settings file nor the output may change.
                 writeBytes(d / kSettings, crlf({"HIRTAs", "MICRO=x"}));
             },
         .arguments = "-f 0 --save-settings",
         .status = 1,
         .messages = {"{DIR}/Kestrove.ini, line 2: 'x' is not a valid integer value"}},
        {.name = "a latitude that is a sign only",
         .setUp =
             [](const fs::path& d) { writeBytes(d / kSettings, "[SpacialSection]\nSOoso=-\n"); },
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/Kestrove.ini, line 2: '-' is not a valid integer value"}},
    };
    for (const Row& row : rows) runRow(row);
}

TEST(BadInput, MappingFileFaultsAndDamage) {
    // Also the text that --overwrite-mapping has to restore, byte for byte.
    const std::string defaults = readBytes(fixturePath("openair-default-files") / kMapping);
    // The entry for type Other, class D, which the worked example's first airspace uses.
    auto withOtherD = [&](const std::string& code) {
        Lines lines = splitCrlf(defaults);
        auto entry = std::find(lines.begin(), lines.end(), "Other_D : D");
        EXPECT_NE(entry, lines.end());
        *entry = "Other_D : " + code;
        return lines;
    };
    const std::string noise = garbage(64 << 10, 3);
    const Row rows[] = {
        {.name = "every colon stripped: ten messages, then one for the rest",
         .setUp =
             [&](const fs::path& d) {
                 // Without colons no entry can be split into name and code. Ten are reported one
                 // by one and 94 together, so the numbers hold for a default file of 104 entries
                 // and change with it.
                 std::string stripped = defaults;
                 std::erase(stripped, ':');
                 writeBytes(d / kMapping, stripped);
             },
         .arguments = "-f 3",
         .status = 0,
         .messages = {"Missing ':'\n{DIR}/OAMapping.ini: 94 more entries without ':' or without "
                      "a class code\nError reading user OpenAir mapping file."},
         .mayChange = {kOpenAirOutput},
         .check = [](const fs::path&) {}},
        {.name = "a folder where the file should be",
         .setUp = [](const fs::path& d) { replaceByFolder(d / kMapping); },
         .arguments = "-f 3",
         .status = 1,
         .messages = {"{DIR}/OAMapping.ini: Is a directory"}},
        {.name = "a pipe where the file should be",
         .setUp = [](const fs::path& d) { replaceByPipe(d / kMapping); },
         .arguments = "-f 3",
         .status = 1,
         .messages = {"{DIR}/OAMapping.ini: not a regular file"}},
        {.name = "a link that loops onto itself",
         .setUp = [](const fs::path& d) { replaceByLinkLoop(d / kMapping); },
         .arguments = "-f 3",
         .status = 1,
         .messages = {"{DIR}/OAMapping.ini: Too many levels of symbolic links"}},
        {.name = "binary garbage with NUL bytes, answered No, is kept",
         .setUp = [&](const fs::path& d) { writeBytes(d / kMapping, noise); },
         .arguments = "-f 3",
         .status = 0,
         .messages = {"Incorrect number of entries",
                      "Do you want your file to be overwritten with the default?\nNo"},
         .mayChange = {kOpenAirOutput},
         .check = [](const fs::path& d) { EXPECT_EQ(linesOf(d / kOpenAirOutput)[0], "AC D"); }},
        {.name = "binary garbage with NUL bytes, answered Yes, is replaced whole",
         .setUp = [&](const fs::path& d) { writeBytes(d / kMapping, noise); },
         .arguments = "-f 3 --overwrite-mapping",
         .status = 0,
         .messages = {"Do you want your file to be overwritten with the default?\nYes"},
         .mayChange = {kMapping, kOpenAirOutput},
         .check =
             [&](const fs::path& d) { EXPECT_TRUE(sameBytes(defaults, readBytes(d / kMapping))); }},
        {.name = "a line of several megabytes is damage",
         .setUp =
             [&](const fs::path& d) {
                 // The overlong line is the replaced entry itself, with the lines before it sound,
                 // so the line number in the message shows that the reader got that far.
                 writeBytes(d / kMapping, crlf(withOtherD("LONG" + std::string(6 << 20, 'x'))));
             },
         .arguments = "-f 3",
         .status = 1,
         .messages = {"{DIR}/OAMapping.ini: line 60 is longer than 1 MiB: the file is damaged"}},
        {.name = "a line just short of 1 MiB gives a code of four characters",
         .setUp =
             [&](const fs::path& d) {
                 // The entry's name, blanks and colon are 10 bytes and LONG is 4; with 1,048,556
                 // of filler the line is 1,048,570 bytes, six below the limit. The code is cut to
                 // its first four characters, so none of the filler reaches the output.
                 writeBytes(d / kMapping,
                            crlf(withOtherD("LONG" + std::string((1 << 20) - 20, 'x'))));
             },
         .arguments = "-f 3",
         .status = 0,
         .messages = {"User OpenAir mapping file successfully read."},
         .mayChange = {kOpenAirOutput},
         .check = [](const fs::path& d) { EXPECT_EQ(linesOf(d / kOpenAirOutput)[0], "AC LONG"); }},
        {.name = "CR-only line ends",
         .setUp =
             [&](const fs::path& d) {
                 // The replaced code CR turns up in the output's first line, which proves that the
                 // user's file was split into entries and used, not the default.
                 writeBytes(d / kMapping, withLineEnds(withOtherD("CR"), {"\r"}));
             },
         .arguments = "-f 3",
         .status = 0,
         .messages = {"User OpenAir mapping file successfully read."},
         .mayChange = {kOpenAirOutput},
         .check = [](const fs::path& d) { EXPECT_EQ(linesOf(d / kOpenAirOutput)[0], "AC CR"); }},
        {.name = "mixed line ends with an empty line between entries",
         .setUp =
             [&](const fs::path& d) {
                 // The third end in the cycle is two line ends, so an empty line follows every
                 // third entry. It must not count as an entry or as one without a colon.
                 writeBytes(d / kMapping, withLineEnds(withOtherD("MIX"), {"\n", "\r\n", "\n\r"}));
             },
         .arguments = "-f 3",
         .status = 0,
         .messages = {"User OpenAir mapping file successfully read."},
         .mayChange = {kOpenAirOutput},
         .check = [](const fs::path& d) { EXPECT_EQ(linesOf(d / kOpenAirOutput)[0], "AC MIX"); }},
    };
    for (const Row& row : rows) runRow(row);
}

TEST(BadInput, ColourFileFaultsAndDamage) {
    // Held as lines without their ends, so a row can write them with other ends and still compare
    // the output with the same list.
    const Lines defaults = splitCrlf(readBytes(fixturePath("openair-default-files") / kColours));
    const std::string noise = garbage(64 << 10, 4);
    const std::string sixMegabytes(6 << 20, 'Q');
    const Row rows[] = {
        {.name = "a folder where the file should be",
         .setUp = [](const fs::path& d) { replaceByFolder(d / kColours); },
         .arguments = "-f 4",
         .status = 1,
         .messages = {"{DIR}/OAColours.ini: Is a directory"}},
        {.name = "a pipe where the file should be",
         .setUp = [](const fs::path& d) { replaceByPipe(d / kColours); },
         .arguments = "-f 4",
         .status = 1,
         .messages = {"{DIR}/OAColours.ini: not a regular file"}},
        {.name = "a link that loops onto itself",
         .setUp = [](const fs::path& d) { replaceByLinkLoop(d / kColours); },
         .arguments = "-f 4",
         .status = 1,
         .messages = {"{DIR}/OAColours.ini: Too many levels of symbolic links"}},
        {.name = "binary garbage with NUL bytes goes into the output as read",
         .setUp = [&](const fs::path& d) { writeBytes(d / kColours, noise); },
         .arguments = "-f 4",
         .status = 0,
         .mayChange = {kOpenAirOutput},
         .check =
             [&](const fs::path& d) {
                 // The colour file goes into the output and the airspace records add no NUL of
                 // their own, so the two counts must agree over the whole output.
                 EXPECT_EQ(count(readBytes(d / kOpenAirOutput), std::string(1, '\0')),
                           count(noise, std::string(1, '\0')));
             }},
        {.name = "a line of several megabytes is damage",
         .setUp =
             [&](const fs::path& d) {
                 writeBytes(d / kColours, crlf({"*", sixMegabytes}));
             },
         .arguments = "-f 4",
         .status = 1,
         .messages = {"{DIR}/OAColours.ini: line 2 is longer than 1 MiB: the file is damaged"}},
        {.name = "a line just short of 1 MiB goes into the output whole",
         .setUp =
             [&](const fs::path& d) {
                 // The line is 1,048,576 bytes, 1 MiB exactly, and nothing of it may be cut,
                 // unlike the title and the class code in the rows above.
                 writeBytes(d / kColours, crlf({"*", std::string(1 << 20, 'Q')}));
             },
         .arguments = "-f 4",
         .status = 0,
         .mayChange = {kOpenAirOutput},
         .check =
             [&](const fs::path& d) {
                 Lines out = linesOf(d / kOpenAirOutput);
                 // Checked before the lines are indexed, and as an ASSERT, so that a short output
                 // ends the check here instead of reading past its end. Three lines means the
                 // star, the long line and something from the master file after them.
                 ASSERT_GE(out.size(), 3u);
                 EXPECT_EQ(out[1], std::string(1 << 20, 'Q'));
             }},
        {.name = "CR-only and mixed line ends come out as CR LF",
         .setUp =
             [&](const fs::path& d) {
                 writeBytes(d / kColours, withLineEnds(defaults, {"\r", "\n", "\r\n"}));
             },
         .arguments = "-f 4",
         .status = 0,
         .mayChange = {kOpenAirOutput},
         .check =
             [&](const fs::path& d) {
                 Lines out = linesOf(d / kOpenAirOutput);
                 // The colour lines stand at the head of the output, so the rest is cut off before
                 // comparing. Without the minimum, resize() would fill a short output up with
                 // empty strings, which could pass for empty lines of the file.
                 out.resize(std::min(out.size(), defaults.size()));
                 EXPECT_EQ(out, defaults);
             }},
    };
    for (const Row& row : rows) runRow(row);
}

TEST(BadInput, OutputNameAndPathFaults) {
    auto header = [](const char* text) {
        // Holds the pointer and not a copy of the text; the rows pass literals, which last for the
        // whole program.
        return [text](const fs::path& d) { writeMaster(d, workedMaster(text)); };
    };
    auto refusedHeader = [&](const char* text, const char* name, const char* why) {
        // The header's text and the name in the message are given apart because they can differ:
        // the star is dropped, and a control character is shown as an escape, so that printing the
        // message does not send it to the terminal.
        return Row{.name = std::string("the header proposes ") + name,
                   .setUp = header(text),
                   .arguments = "-f 0",
                   .status = 1,
                   .messages = {std::string("{DIR}/KestroveDataSource.sua, line 1: the header "
                                            "proposes ") +
                                name + ", " + why + "; name the output with -o"}};
    };
    // With 255 bytes the name leaves no room for an ending or a prefix, so a temporary file named
    // after the output with something added could not be made.
    const std::string longName(255, 'n');
    const Row rows[] = {
        {.name = "a pipe as the named output, which would be replaced by a file",
         .setUp = [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "pipe").c_str(), 0644), 0); },
         .arguments = "-f 0 -o {DIR}/pipe",
         .status = 1,
         .messages = {"{DIR}/pipe: not a regular file"}},
        {.name = "a device node as the named output",
         .setUp =
             [](const fs::path& d) {
                 // Made where the system lets a test make one; a pipe stands in otherwise.
                 if (::mknod((d / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
                     // The message looked for is the same either way: neither a device nor a pipe
                     // is a regular file.
                     ASSERT_EQ(::mkfifo((d / "null").c_str(), 0644), 0);
                 }
             },
         .arguments = "-f 0 -o {DIR}/null",
         .status = 1,
         .messages = {"{DIR}/null: not a regular file"}},
        {.name = "a link to a card that is not put in",
         .setUp =
             [](const fs::path& d) { fs::create_symlink(d / "card" / "UK.sua", d / "card.sua"); },
         .arguments = "-f 0 -o {DIR}/card.sua",
         .status = 1,
         .messages = {"{DIR}/card.sua: is a link to {DIR}/card/UK.sua, and the folder it points "
                      "into is not there"}},
        {.name = "a link to a file still to be made on a card that is in",
         .setUp =
             [](const fs::path& d) {
                 // The folder the link points into is there and the file is not, which is the one
                 // difference from the row above: the output is made through the link. card.sua is
                 // not in mayChange, so the link must still be a link afterwards and not a file
                 // put in its place.
                 fs::create_directory(d / "card");
                 fs::create_symlink(d / "card" / "UK.sua", d / "card.sua");
             },
         .arguments = "-f 0 -o {DIR}/card.sua",
         .status = 0,
         .mayChange = {"card"},
         .check = [](const fs::path& d) { expectWorkedOutput(d / "card" / "UK.sua"); }},
        {.name = "a name of 255 bytes, as long as the file system takes",
         .setUp = [](const fs::path&) {},
         .arguments = "-f 0 -o {DIR}/" + longName,
         .status = 0,
         .mayChange = {longName},
         .check = [&](const fs::path& d) { expectWorkedOutput(d / longName); }},
        {.name = "a run killed before left its temporary file",
         .setUp =
             [](const fs::path& d) {
                 // Dated an hour back, so the row covers an old leftover and not a file that has
                 // just been made.
                 writeBytes(d / ".kestrove-k1lledrn", "half an output");
                 fs::last_write_time(d / ".kestrove-k1lledrn",
                                     fs::file_time_type::clock::now() - std::chrono::hours(1));
             },
         .arguments = "-f 0",
         .status = 0,
         .mayChange = {kTnpOutput, ".kestrove-k1lledrn"},
         .check =
             [](const fs::path& d) {
                 // mayChange would be content with the leftover still being there, so its removal
                 // has to be checked here.
                 EXPECT_FALSE(fs::exists(d / ".kestrove-k1lledrn"));
                 expectWorkedOutput(d / kTnpOutput);
             }},
        refusedHeader("*CON.sua", "CON.sua", "a name Windows keeps for a device"),
        refusedHeader("*nul", "nul", "a name Windows keeps for a device"),
        refusedHeader("*aux.txt", "aux.txt", "a name Windows keeps for a device"),
        refusedHeader("*UK_1226.", "UK_1226.",
                      "a name ending in a dot or a blank, which Windows "
                      "drops"),
        refusedHeader("*UK_1226 ", "UK_1226 ",
                      "a name ending in a dot or a blank, which Windows "
                      "drops"),
        refusedHeader("*UK?1226.sua", "UK?1226.sua",
                      "a name with a character Windows does not allow in a file name"),
        refusedHeader("*UK|\"1226\".sua", "UK|\"1226\".sua",
                      "a name with a character Windows does not allow in a file name"),
        refusedHeader("*UK\x1B[2J.sua", "UK\\x1B[2J.sua",
                      "a name with a character Windows does not allow in a file name"),
        refusedHeader("*UK_1226.sua::$DATA", "UK_1226.sua::$DATA",
                      "a name with a ':', which Windows takes for a stream inside another file"),
        {.name = "a drive before the proposed name is no part of it",
         .setUp = header("*C:UK_1226.sua"),
         .arguments = "-f 0",
         .status = 0,
         .mayChange = {"UK_1226.sua"},
         .check = [](const fs::path& d) { expectWorkedOutput(d / "UK_1226.sua"); }},
        {.name = "the master file's own stream as the output, refused before anything is written",
         .setUp = [](const fs::path&) {},
         .arguments = "-f 0 --save-settings -o '{DIR}/KestroveDataSource.sua::$DATA'",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua::$DATA: "}},
        {.name = "a stream of another file as the output",
         .setUp = [](const fs::path&) {},
         .arguments = "-f 0 -o '{DIR}/out.sua:hidden'",
         .status = 1,
         .messages = {"{DIR}/out.sua:hidden: a name with a ':', which Windows takes for a stream "
                      "inside another file"}},
        {.name = "a stream of another file as the map",
         .setUp = [](const fs::path&) {},
         .arguments = "--map '{DIR}/map.svg:hidden'",
         .status = 1,
         .messages = {"{DIR}/map.svg:hidden: a name with a ':'"}},
        {.name = "the proposed output is a folder",
         .setUp = [](const fs::path& d) { replaceByFolder(d / kTnpOutput); },
         .arguments = "-f 0 --save-settings",
         .status = 1,
         .messages = {"{DIR}/WORKED_0125.sua: Is a directory"},
         .mayChange = {kSettings}},
        {.name = "the named output's folder is a regular file",
         .setUp = [](const fs::path&) {},
         .arguments = "-f 0 -o {DIR}/WORKED_0125.sua/out",
         .status = 1,
         .messages = {"{DIR}/WORKED_0125.sua/out: Not a directory"}},
        {.name = "the header proposes the master file itself",
         .setUp = header("*KestroveDataSource.sua"),
         .arguments = "-f 0",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua, line 1: the header proposes "
                      "KestroveDataSource.sua, one of the program's own files"}},
        {.name = "the header proposes the settings file, in other case",
         .setUp = header("*kestrove.INI"),
         .arguments = "-f 2",
         .status = 1,
         .messages = {"the header proposes kestrove.INI, one of the program's own files"}},
        {.name = "the header proposes the mapping file",
         .setUp = header("*OAMapping.ini"),
         .arguments = "-f 0",
         .status = 1,
         .messages = {"the header proposes OAMapping.ini, one of the program's own files"}},
        {.name = "the header proposes the colour file behind a folder",
         .setUp = header("*sub/../OAColours.ini"),
         .arguments = "-f 0",
         .status = 1,
         .messages = {"the header proposes OAColours.ini, one of the program's own files"}},
        {.name = "a proposed name like a temporary file's is an output like any other",
         .setUp = header("*UK_1226.tmp"),
         .arguments = "-f 0",
         .status = 0,
         .mayChange = {"UK_1226.tmp"},
         .check = [](const fs::path& d) { expectWorkedOutput(d / "UK_1226.tmp"); }},
        {.name = "a named output may be any other file the user chooses",
         .setUp = header("*KestroveDataSource.sua"),
         .arguments = "-f 0 -o {DIR}/mine.sua",
         .status = 0,
         .mayChange = {"mine.sua"},
         .check = [](const fs::path& d) { expectWorkedOutput(d / "mine.sua"); }},
        {.name = "the output named as the master file is refused before anything is written",
         .setUp = [](const fs::path&) {},
         .arguments = "-f 0 --save-settings -o {DIR}/KestroveDataSource.sua",
         .status = 1,
         .messages = {"{DIR}/KestroveDataSource.sua: this is the master file the output is made "
                      "from; save the output under another name"}},
        {.name = "the output named as the settings file, with the settings to be saved",
         .setUp = [](const fs::path&) {},
         .arguments = "-f 0 --save-settings -o {DIR}/Kestrove.ini",
         .status = 1,
         .messages = {"{DIR}/Kestrove.ini: this is the settings file"}},
        {.name = "the mapping file reached through another folder",
         .setUp = [](const fs::path& d) { fs::create_directory(d / "sub"); },
         .arguments = "-f 3 -o {DIR}/sub/../OAMapping.ini",
         .status = 1,
         .messages = {"{DIR}/sub/../OAMapping.ini: this is the OpenAir class mapping file"}},
        {.name = "the master file reached through a link",
         .setUp =
             [](const fs::path& d) {
                 // The link lies in another folder under another name, so comparing paths as text
                 // would not find that it leads to the master file. A write through it would show
                 // as a change of the master file in the snapshot.
                 fs::create_directory(d / "card");
                 fs::create_symlink(d / kMaster, d / "card" / "out.sua");
             },
         .arguments = "-f 0 -o {DIR}/card/out.sua",
         .status = 1,
         .messages = {"{DIR}/card/out.sua: this is the master file"}},
        {.name = "the colour file before it exists, in another letter case",
         .setUp = [](const fs::path& d) { fs::remove(d / kColours); },
         .arguments = "-f 4 -o {DIR}/oacolours.INI",
         .status = 1,
         .messages = {"{DIR}/oacolours.INI: this is the OpenAir colour file"}},
    };
    for (const Row& row : rows) runRow(row);
}

// Inputs the fuzzers turned up, a master file with, after a form feed, its settings: every
// format runs through the batch front end and leaves only the program's files and outputs.
TEST(BadInput, FuzzFindingsRunCleanInEveryFormat) {
    for (const fs::directory_entry& finding : fs::directory_iterator(fixturePath("bad-fuzz"))) {
        SCOPED_TRACE(finding.path().filename().string());
        const std::string input = readBytes(finding.path());
        // Splits at the first form feed. Without one the position is npos, the whole input becomes
        // the master file and no settings file is made.
        const std::size_t split = input.find('\f');
        ScratchFolder scratch;
        const fs::path dir = scratch / "work";
        fs::create_directory(dir);
        writeBytes(dir / kMaster, input.substr(0, split));
        if (split != std::string::npos) writeBytes(dir / kSettings, input.substr(split + 1));
        // The outputs go under the names the header proposes, as the harness ran them.
        const std::string header = input.substr(0, input.find_first_of("\r\n"));
        // Grows with each format, since the five runs share one folder and the outputs of the
        // earlier ones are still there at the end.
        std::set<std::string> known{kMaster, kSettings, kMapping, kColours};
        for (int format = 0; format <= 4; ++format) {
            const CliResult run =
                runCli("-C " + shellWord(dir) + " -f " + std::to_string(format), scratch.path());
            // Status 0 or 1 will do, as damaged input may be refused or not. Anything higher did
            // not come from a fault the program told in the ordinary way.
            EXPECT_LE(run.status, 1) << "format " << format << ": " << run.err;
            const std::string proposed = proposedOutputName(header, format);
            // Keeps what follows the last slash, backslash or colon: "C:UK_1226.sua" becomes
            // "UK_1226.sua". When there is none, npos + 1 wraps round to 0 and the name stays
            // whole.
            known.insert(proposed.substr(proposed.find_last_of("/\\:") + 1));
        }
        // Names alone are compared. What the outputs hold is not judged, only that nothing else, a
        // temporary file for one, is left behind.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            EXPECT_TRUE(known.contains(entry.path().filename().string())) << entry.path();
    }
}

// Files whose rights the unprivileged run cannot get past, and the folder's own mode.
struct RightsRow {
    Row row;
    // Modes of single files, set after the row's set-up and the change of owner, so that neither
    // step has to work against them.
    std::vector<std::pair<const char*, mode_t>> modes;
    mode_t folderMode;
};

TEST(BadInput, MissingRightsStopTheRunAndTouchNothing) {
    // Root passes every file mode, so the run goes as the unprivileged user "nobody".
    std::string prefix;
    if (::geteuid() == 0) {
        // Without setpriv the run would go ahead as root, every row would succeed in opening its
        // file, and the table would fail for no fault of the program.
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "running as root without setpriv: file modes cannot be made to bite";
        // User and group 65534 and no further groups, so no right comes in by way of a group. The
        // rows' files are given to the same numbers below.
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups --";
    }
    auto none = [](const fs::path&) {};
    const RightsRow rows[] = {
        {{.name = "master file without read permission",
          .setUp = none,
          .arguments = "-f 0",
          .status = 1,
          .messages = {"{DIR}/KestroveDataSource.sua: Permission denied"}},
         {{kMaster, 0200}},
         0777},
        {{.name = "settings file without read permission",
          .setUp = none,
          .arguments = "-f 0 --save-settings",
          .status = 1,
          .messages = {"{DIR}/Kestrove.ini: Permission denied"}},
         {{kSettings, 0200}},
         0777},
        {{.name = "mapping file without read permission",
          .setUp = none,
          .arguments = "-f 3",
          .status = 1,
          .messages = {"{DIR}/OAMapping.ini: Permission denied"}},
         {{kMapping, 0200}},
         0777},
        {{.name = "colour file without read permission",
          .setUp = none,
          .arguments = "-f 4",
          .status = 1,
          .messages = {"{DIR}/OAColours.ini: Permission denied"}},
         {{kColours, 0200}},
         0777},
        {{.name = "output folder without write permission",
          .setUp = none,
          .arguments = "-f 0",
          .status = 1,
          .messages = {"{DIR}/WORKED_0125.sua: Permission denied"}},
         {},
         0555},
        {{.name = "a read-only output in a writable folder is not replaced",
          .setUp = none,
          .arguments = "-f 0",
          .status = 1,
          .messages = {"{DIR}/WORKED_0125.sua: Permission denied"}},
         {{kTnpOutput, 0444}},
         0777},
        {{.name = "a read-only settings file is not replaced",
          .setUp = none,
          .arguments = "-f 0 --save-settings",
          .status = 1,
          .messages = {"{DIR}/Kestrove.ini: Permission denied"}},
         {{kSettings, 0444}},
         0777},
        {{.name = "settings in a folder without write permission",
          .setUp = none,
          .arguments = "-f 0 --save-settings",
          .status = 1,
          .messages = {"{DIR}/Kestrove.ini: Permission denied"}},
         {},
         0555},
        {{.name = "a mapping file to be created in a folder without write permission",
          .setUp = [](const fs::path& d) { fs::remove(d / kMapping); },
          .arguments = "-f 3",
          .status = 1,
          .messages = {"{DIR}/OAMapping.ini: Permission denied"}},
         {},
         0555},
        {{.name = "a colour file to be created in a folder without write permission",
          .setUp = [](const fs::path& d) { fs::remove(d / kColours); },
          .arguments = "-f 4",
          .status = 1,
          .messages = {"{DIR}/OAColours.ini: Permission denied"}},
         {},
         0555},
    };
    // Files owned by the user who runs, so that only their modes stand in the way.
    const bool root = ::geteuid() == 0;
    auto own = [root](const fs::path& dir) {
        // A user other than root cannot give files away, and need not: the files are already that
        // user's own.
        if (!root) return;
        ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
        // lchown changes a link itself and not what it points to, which may lie outside the
        // working folder.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
    };
    // The program is run from a copy that the other user can reach.
    ScratchFolder bin;
    const fs::path cli = bin / "kestrove-cli";
    // copy_file() takes the permissions along, so the copy can be executed. The folder is opened
    // to other users in the next step, because the one who runs the program has to pass through
    // it.
    fs::copy_file(KESTROVE_CLI, cli);
    fs::permissions(bin.path(), static_cast<fs::perms>(0755));
    for (const RightsRow& r : rows) {
        Row row = r.row;
        // Taken out first because row.setUp is about to be replaced by a function that calls it;
        // calling row.setUp from there would call itself without end.
        auto setUp = row.setUp;
        auto modes = r.modes;
        row.setUp = [setUp, modes, own](const fs::path& d) {
            // The order counts: the set-up makes or removes files, then all that is there changes
            // owner, then the modes are set. The folder's own mode comes last, in runRow().
            setUp(d);
            own(d);
            for (const auto& [name, mode] : modes)
                fs::permissions(d / name, static_cast<fs::perms>(mode));
        };
        runRow(row, cli, prefix, r.folderMode);
    }
}

// Full disks through the file layer's seam: each written file in turn meets no room.
struct WriteFault {
    const char* name;
    std::function<void(const fs::path& dir)> setUp;
    int format;
    bool saveSettings;
    // With 0 the first byte written already meets the full disk.
    long long room;  // bytes that still reach the disk
    const char* file;
};

TEST(BadInput, AFullDiskLeavesEveryWrittenFileWholeOrUntouched) {
    const WriteFault faults[] = {
        {"the settings file", [](const fs::path&) {}, 0, true, 0, kSettings},
        {"a new mapping file", [](const fs::path& d) { fs::remove(d / kMapping); }, 3, false, 0,
         kMapping},
        {"a new colour file", [](const fs::path& d) { fs::remove(d / kColours); }, 4, false, 0,
         kColours},
        {"the output, after its first 64 KiB reached the disk",
         [](const fs::path& d) {
             // Ten times the bundled sample: well over one buffer of output.
             const Lines sample = linesOf(fs::path(KESTROVE_DATA) / kMaster);
             // One header, ten times the sample without its own header and END line, then one END:
             // a longer master file that is still well formed. An END in the middle would stop the
             // reading at the first copy.
             Lines master{"*WORKED_0125.sua"};
             for (int copy = 0; copy < 10; ++copy)
                 master.insert(master.end(), sample.begin() + 1, sample.end() - 1);
             master.push_back("END");
             writeMaster(d, master);
         },
         0, false, 70000, kTnpOutput},
    };
    for (const WriteFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        ScratchFolder scratch;
        const fs::path dir = scratch / "work";
        fillWorkingFolder(dir);
        fault.setUp(dir);
        SelectionModel model;
        RecordingDialogs dialogs;
        // Loaded from the real disk, with the faulty one brought in later, so that the fault can
        // strike nothing but the writing.
        ASSERT_TRUE(LoadChoices(model, dir, dialogs));
        // Set after the loading, which puts the options to their defaults and reads the format
        // from the settings file.
        model.options.OutputFormat = fault.format;
        // The answer the save dialog will give, prepared beforehand because no user is there to
        // give it.
        dialogs.saveAnswers.push_back(dir / (fault.format >= 3 ? kOpenAirOutput : kTnpOutput));
        // Taken after the row's set-up, so a mapping or colour file it removed is not in the list;
        // if a half-written one appears after the run, it is a fault.
        const Snapshot before = snapshot(dir);

        // The room is 70,000 bytes in the last row, above 65,536, so a first buffer of 64 KiB gets
        // through and a later write fails with part of the output already on the disk.
        FullDisk disk(fault.room);
        const RunResult result =
            DoIt(model, dir, dialogs, {.saveSettings = fault.saveSettings, .disk = &disk});

        EXPECT_EQ(result, RunResult::Failed);
        ASSERT_FALSE(dialogs.calls.empty());
        // The last call recorded, so the run must stop at this error and tell nothing after it. It
        // names the file the user knows and not a temporary one.
        EXPECT_EQ(dialogs.calls.back(),
                  "error: " + (dir / fault.file).string() + ": No space left on device");
        // Nothing may change at all, not even the earlier output of which a good part had been
        // rewritten.
        EXPECT_TRUE(untouchedExcept(before, snapshot(dir), {}));
    }
}

// Full disks for real: a small filesystem of its own in a private mount namespace, which
// vanishes with the namespace, so nothing is left mounted whatever happens.
struct FullDiskRow {
    const char* name;
    bool workOnDisk;  // the working folder lies on the small disk; else only the output does
    std::function<void(const fs::path& dir)> setUp;
    std::string arguments;
    // What is left for the program once a filler has taken up the rest of the small disk.
    std::size_t room;  // bytes left free
    const char* file;
};

bool canMountSmallDisks(const fs::path& scratch) {
    const fs::path probe = scratch / "probe";
    fs::create_directory(probe);
    // Mounting needs rights that many machines do not give a test, so the whole arrangement is
    // tried once on a tiny disk. The mount belongs to the shell's own namespace and is gone when
    // the shell ends.
    const std::string command = "unshare -m sh -c 'mount -t tmpfs -o size=64k kestrove-probe " +
                                probe.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

TEST(BadInput, AFullFilesystemStopsTheBatchRunWithStatusOne) {
    ScratchFolder scratch;
    if (!canMountSmallDisks(scratch.path()))
        GTEST_SKIP() << "no private mount namespace with tmpfs here; the seam test covers the "
                        "same files";
    const FullDiskRow rows[] = {
        {"the output, with no room at all", false, [](const fs::path&) {}, "-f 0", 0, kTnpOutput},
        {"the output, running out part-way", false,
         [](const fs::path& d) {
             // Replaces the small worked example, whose whole output might fit into the room left,
             // by the bundled sample, which is longer than the 8192 bytes the row leaves free.
             fs::copy_file(fs::path(KESTROVE_DATA) / kMaster, d / kMaster,
                           fs::copy_options::overwrite_existing);
         },
         "-f 0", 8192, "UK_1226.sua"},
        {"the settings file", true, [](const fs::path&) {}, "-f 0 --save-settings", 0, kSettings},
        {"a new mapping file", true, [](const fs::path& d) { fs::remove(d / kMapping); }, "-f 3", 0,
         kMapping},
        {"a new colour file", true, [](const fs::path& d) { fs::remove(d / kColours); }, "-f 4", 0,
         kColours},
    };
    for (const FullDiskRow& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder run;
        // work is filled on the ordinary disk, disk is where the small one is mounted, and after
        // receives a copy of its contents, since the mount can no longer be seen once the script
        // has ended.
        const fs::path work = run / "work", disk = run / "disk", after = run / "after";
        fillWorkingFolder(work);
        row.setUp(work);
        fs::create_directory(disk);
        fs::create_directory(after);
        const fs::path folder = row.workOnDisk ? disk : work;
        // An earlier output of the same name stands on the small disk.
        std::string output = row.file;
        // Laid under another name in the work folder first: the small disk is not mounted yet, and
        // the script copies it there.
        if (!row.workOnDisk) writeBytes(work / "earlier", kOldOutput);
        // Mounts 1 MiB, puts the files on it, and lets dd fill the rest; dd ends with an error by
        // design, hence "|| true" under set -e. Shrinking the filler frees the row's room to the
        // byte. With set +e the program may fail and its status still be noted, and timeout turns
        // a hang into a status other than 1. The error text and status go to the ordinary disk, as
        // the full one could not take them. The filler is removed before the copy, so it does not
        // count as a new file.
        const std::string script =
            "set -e; mount -t tmpfs -o size=1m kestrove-full " + shellWord(disk) + "; " +
            (row.workOnDisk
                 ? "cp -a " + shellWord(work) + "/. " + shellWord(disk) + "; "
                 : "cp " + shellWord(work / "earlier") + " " + shellWord(disk / output) + "; ") +
            "dd if=/dev/zero of=" + shellWord(disk / ".filler") +
            " bs=4k >/dev/null 2>&1 || true; " + "truncate -s -" + std::to_string(row.room) + " " +
            shellWord(disk / ".filler") + "; " + "set +e; timeout 60 " + shellWord(KESTROVE_CLI) +
            " -C " + shellWord(folder) + " " + row.arguments +
            (row.workOnDisk ? "" : " -o " + shellWord(disk / output)) + " >/dev/null 2>" +
            shellWord(run / "stderr") + " </dev/null; echo $? >" + shellWord(run / "status") +
            "; rm -f " + shellWord(disk / ".filler") + "; cp -a " + shellWord(disk) + "/. " +
            shellWord(after) + "/";
        // Put into a file and run from there, because the text is full of quotes that would have
        // to be quoted again inside sh -c.
        writeBytes(run / "script", script);
        const std::string command = "unshare -m sh " + shellWord(run / "script");
        // Tells whether the arrangement worked, not how the program fared: a failed mount or copy
        // ends the test here with the script shown.
        ASSERT_EQ(std::system(command.c_str()), 0) << script;
        // The status as echo wrote it, hence the line end. A run stopped by timeout would give
        // 124.
        EXPECT_EQ(readBytes(run / "status"), "1\n") << readBytes(run / "stderr");
        EXPECT_NE(readBytes(run / "stderr")
                      .find((disk / row.file).string() + ": No space left on device"),
                  std::string::npos)
            << readBytes(run / "stderr");
        // What the small disk must hold afterwards: all of the prepared folder when the program
        // worked there, else the earlier output alone.
        Snapshot expected;
        if (row.workOnDisk)
            expected = snapshot(work);
        else
            expected[output] = kOldOutput;
        // Compared with no exceptions, so a temporary file left on the full disk counts as a fault
        // just as a damaged earlier file does.
        EXPECT_TRUE(untouchedExcept(expected, snapshot(after), {}));
    }
}

}  // namespace
}  // namespace kestrove::testing
