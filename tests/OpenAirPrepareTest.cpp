// PrepareOpenAir: the mapping file's checks, messages, question and rewrite; the colour
// file; the converter reset; file errors.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FailingDisk.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "base/TextFile.h"
#include "openair/MappingFile.h"
#include "openair/OpenAirState.h"
#include "openair/OpenAirTables.h"
#include "openair/PrepareOpenAir.h"

namespace kestrove {
namespace {

using kestrove::testing::crlf;
using kestrove::testing::fixturePath;
using kestrove::testing::readBytes;
using kestrove::testing::sameBytes;
using kestrove::testing::ScratchFolder;
using kestrove::testing::splitCrlf;
using kestrove::testing::writeBytes;

// The expected bytes come from a fixture and not from the program's own table, so a change to the
// built-in defaults makes these tests fail until the fixture is changed too.
std::string defaultMappingBytes() {
    return readBytes(fixturePath("openair-default-files/OAMapping.ini"));
}
std::string defaultColourBytes() {
    return readBytes(fixturePath("openair-default-files/OAColours.ini"));
}

// RecordingDialogs keeps messages and questions in one list, told apart by this prefix, so
// comparing the list also checks their order.
std::string message(std::string_view text) {
    return "message: " + std::string(text);
}
std::string question() {
    return "question: " + std::string(MappingFaultQuestion);
}

// 104 entries under made-up labels, each with its own code: "c0" for the first cell up to
// "c103" for the last, so a shifted or lost entry shows in the table.
std::vector<std::string> distinctEntries() {
    // The last code, "c103", is exactly four characters long, the most that a cell takes, so none
    // of these codes is cut.
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < kMappingEntryCount; ++n)
        lines.push_back("label " + std::to_string(n) + " : c" + std::to_string(n));
    return lines;
}

// The table fills row by row with kClassCount cells to a row: entry 50 belongs in row 6, column 2,
// and entry 103 in row 12, column 7, the last cell.
ClassTable distinctTable() {
    ClassTable table;
    for (std::size_t n = 0; n < kMappingEntryCount; ++n)
        table[n / kClassCount][n % kClassCount] = "c" + std::to_string(n);
    return table;
}

// Unchanged means the very bytes the case began with; Default means the bytes of the default
// mapping fixture.
enum class FileAfter { Unchanged, Default };

// The calls may hold "{DIR}" where a message names the file, because the scratch folder's path is
// not known until the case runs.
struct MappingCase {
    std::string name;
    std::optional<std::string> file;  // bytes of OAMapping.ini; none: no file
    std::optional<bool> answer;       // the answer to the question, when it is asked
    std::vector<std::string> calls;
    ClassTable table;
    FileAfter fileAfter;
};

// The cases share a pattern. A good file gives its own table and one message. A faulty one gives
// the messages for its faults, then one question, and the default table whatever the answer is;
// the answer decides only whether the file on the disk is replaced. A missing file is created
// without asking.
std::vector<MappingCase> mappingCases() {
    const ClassTable defaults = defaultClassTable();
    std::vector<MappingCase> cases;

    cases.push_back({"missing",
                     std::nullopt,
                     std::nullopt,
                     {message(MappingNotFoundMessage)},
                     defaults,
                     FileAfter::Default});
    cases.push_back({"good as written by the system",
                     defaultMappingBytes(),
                     std::nullopt,
                     {message(MappingReadMessage)},
                     defaults,
                     FileAfter::Unchanged});
    // The labels are not matched against types and classes: the position of an entry alone decides
    // its cell, so moving a line in the file moves its code.
    cases.push_back({"any labels, in the order they stand",
                     crlf(distinctEntries()),
                     std::nullopt,
                     {message(MappingReadMessage)},
                     distinctTable(),
                     FileAfter::Unchanged});

    std::vector<std::string> short103 = distinctEntries();
    short103.pop_back();
    // This case and the next give the same faulty file and differ only in the answer: No keeps the
    // user's bytes, Yes writes the defaults over them.
    cases.push_back({"103 entries, answer No",
                     crlf(short103),
                     false,
                     {message(EntryCountMessage), question()},
                     defaults,
                     FileAfter::Unchanged});
    cases.push_back({"103 entries, answer Yes",
                     crlf(short103),
                     true,
                     {message(EntryCountMessage), question()},
                     defaults,
                     FileAfter::Default});

    std::vector<std::string> noColon = distinctEntries();
    // The file still has 104 lines that count as entries, so a missing colon brings its own
    // message but none about the count.
    noColon[50] = "label 50 c50";
    cases.push_back({"one entry without a colon",
                     crlf(noColon),
                     false,
                     {message(MissingColonMessage), question()},
                     defaults,
                     FileAfter::Unchanged});

    std::vector<std::string> twoNoColon = short103;
    // Both faults at once: each line without a colon is told first, and the count, known only at
    // the end of the file, comes after them.
    twoNoColon[3] = "no colon";
    twoNoColon[90] = "none here either";
    cases.push_back({"two entries without a colon and a short count",
                     crlf(twoNoColon),
                     true,
                     {message(MissingColonMessage), message(MissingColonMessage),
                      message(EntryCountMessage), question()},
                     defaults,
                     FileAfter::Default});

    std::vector<std::string> comments = distinctEntries();
    // The insertions go from back to front, so each index still means the entry it names: the
    // first comment lands before entry 70 and the second before entry 9.
    comments.insert(comments.begin() + 70, "# a comment between entries");
    comments.insert(comments.begin() + 9, "#");
    comments.insert(comments.begin(), "# heading");
    // The colon does not turn a comment into an entry, otherwise there would be 105 of them and
    // the count would be wrong.
    comments.push_back("# trailing comment with a : colon");
    cases.push_back({"comments between entries",
                     crlf(comments),
                     std::nullopt,
                     {message(MappingReadMessage)},
                     distinctTable(),
                     FileAfter::Unchanged});

    std::vector<std::string> blankHash = short103;
    // Only a "#" in the first column makes a comment. This line has a blank before it, so it
    // counts as entry 104 and its code goes into the last cell.
    blankHash.push_back(" # Unknown_X : Z");
    ClassTable blankHashTable = distinctTable();
    blankHashTable[12][7] = "Z";
    cases.push_back({"a blank before '#' makes an entry",
                     crlf(blankHash),
                     std::nullopt,
                     {message(MappingReadMessage)},
                     blankHashTable,
                     FileAfter::Unchanged});

    std::vector<std::string> values = distinctEntries();
    // The value starts after the first colon, loses at most one blank or tab, and is then cut to
    // four characters. "a:b: xy" therefore gives "b: x", two blanks before G leave " G", and the
    // blanks after D stay in the code.
    values[0] = "CTA/CTR_A : ABCDEF";
    values[1] = "CTA/CTR_B :BCDE";
    values[2] = "CTA/CTR_C :D";
    values[3] = "CTA/CTR_D :\tQ";
    values[4] = "CTA/CTR_E : D  ";
    values[5] = "a:b: xy";
    values[6] = "CTA/CTR_G :  G";
    ClassTable valuesTable = distinctTable();
    valuesTable[0][0] = "ABCD";
    valuesTable[0][1] = "BCDE";
    valuesTable[0][2] = "D";
    valuesTable[0][3] = "Q";
    valuesTable[0][4] = "D  ";
    valuesTable[0][5] = "b: x";
    valuesTable[0][6] = " G";
    cases.push_back({"values: after the colon and one blank, four characters, not trimmed",
                     crlf(values),
                     std::nullopt,
                     {message(MappingReadMessage)},
                     valuesTable,
                     FileAfter::Unchanged});

    // Line numbers count the comment line at the top.
    std::vector<std::string> noCodes = distinctEntries();
    noCodes[2] = "CTA/CTR_C :";
    noCodes[3] = "CTA/CTR_D : ";
    noCodes[4] = "CTA/CTR_E :\t \t";
    noCodes.insert(noCodes.begin(), "# heading");
    cases.push_back({"entries without a code are faults, named with their lines",
                     crlf(noCodes),
                     false,
                     {message("{DIR}/OAMapping.ini, line 4: no class code after ':'"),
                      message("{DIR}/OAMapping.ini, line 5: no class code after ':'"),
                      message("{DIR}/OAMapping.ini, line 6: no class code after ':'"), question()},
                     defaults,
                     FileAfter::Unchanged});

    // A tool that stripped every colon: ten messages, then one for the rest.
    std::vector<std::string> stripped;
    for (const std::string& line : distinctEntries())
        stripped.push_back(line.substr(0, line.find(':')) + line.substr(line.find(':') + 1));
    // All 104 entries are faulty. Ten are told one by one and the message after them covers the
    // other 94, so a ruined file does not bring up 104 dialogs.
    std::vector<std::string> strippedCalls(10, message(MissingColonMessage));
    strippedCalls.push_back(
        message("{DIR}/OAMapping.ini: 94" + std::string(MoreFaultyEntriesMessage)));
    strippedCalls.push_back(question());
    cases.push_back({"more than ten faulty entries", crlf(stripped), false, strippedCalls, defaults,
                     FileAfter::Unchanged});

    std::vector<std::string> empties = distinctEntries();
    // The empty lines do not count as entries, nor do they shift the codes that follow them.
    empties.insert(empties.begin() + 40, "");
    empties.insert(empties.begin(), "");
    empties.push_back("");
    cases.push_back({"empty lines are passed over",
                     crlf(empties),
                     std::nullopt,
                     {message(MappingReadMessage)},
                     distinctTable(),
                     FileAfter::Unchanged});

    // 106 lines in all. Entries past the last cell are still checked for a colon, and they make
    // the count wrong even though the first 104 are good.
    std::vector<std::string> surplus = distinctEntries();
    surplus.push_back("extra : c104");
    surplus.push_back("extra without colon");
    cases.push_back({"105 entries and one more without a colon",
                     crlf(surplus),
                     false,
                     {message(MissingColonMessage), message(EntryCountMessage), question()},
                     defaults,
                     FileAfter::Unchanged});

    // An empty file is not a missing one: the user is asked before it is replaced, instead of
    // being told that it was not found.
    cases.push_back({"empty file",
                     std::string(),
                     true,
                     {message(EntryCountMessage), question()},
                     defaults,
                     FileAfter::Default});
    cases.push_back({"only comments",
                     crlf({"# one", "#two : x"}),
                     false,
                     {message(EntryCountMessage), question()},
                     defaults,
                     FileAfter::Unchanged});
    return cases;
}

TEST(PrepareOpenAir, MappingFileCases) {
    for (const MappingCase& c : mappingCases()) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::filesystem::path mapping = folder / kMappingFileName;
        // Without bytes no file is made, which is the missing file case.
        if (c.file) writeBytes(mapping, *c.file);
        RecordingDialogs dialogs;
        // The answer has to be queued before the run. The list being empty afterwards proves that
        // the question was put.
        if (c.answer) dialogs.yesNoAnswers.push_back(*c.answer);
        OpenAirState state;

        PrepareOpenAir(state, folder.path(), dialogs);

        std::vector<std::string> calls = c.calls;
        for (std::string& call : calls) {
            if (std::size_t at = call.find("{DIR}"); at != std::string::npos)
                call.replace(at, 5, folder.path().string());
        }
        EXPECT_EQ(dialogs.calls, calls);
        EXPECT_TRUE(dialogs.yesNoAnswers.empty()) << "the question was not asked";
        EXPECT_EQ(state.ClassMap, c.table);
        // The fallback to an empty string is not reached: the one case without a file expects the
        // default bytes.
        const std::string expectedFile =
            c.fileAfter == FileAfter::Default ? defaultMappingBytes() : c.file.value_or("");
        EXPECT_TRUE(sameBytes(expectedFile, readBytes(mapping)));
    }
}

TEST(PrepareOpenAir, NewMappingFileHoldsSixteenCommentsAndTheDefaultEntries) {
    const std::vector<std::string> lines = defaultMappingLines();
    // 16 comment lines and 13 rows of 8 entries.
    ASSERT_EQ(lines.size(), 120u);
    for (std::size_t n = 0; n < lines.size(); ++n)
        EXPECT_EQ(lines[n].front() == '#', n < 16) << "line " << n + 1 << ": " << lines[n];
    EXPECT_EQ(lines[16], "CTA/CTR_A : A");
    EXPECT_EQ(lines.back(), "Unknown_X : Q");
    // Ties the lines held in the program to the fixture that the other tests compare with.
    EXPECT_EQ(splitCrlf(defaultMappingBytes()), lines);
}

TEST(PrepareOpenAir, CreatedMappingFileReadsBackAsGoodWithTheDefaultTable) {
    ScratchFolder folder;
    RecordingDialogs first;
    OpenAirState state;
    PrepareOpenAir(state, folder.path(), first);

    RecordingDialogs second;
    // The table is filled with other codes before the second run, so the defaults found afterwards
    // must have been read from the file that the first run wrote.
    state.ClassMap = distinctTable();
    PrepareOpenAir(state, folder.path(), second);

    EXPECT_EQ(second.calls, std::vector<std::string>{message(MappingReadMessage)});
    EXPECT_EQ(state.ClassMap, defaultClassTable());
    EXPECT_TRUE(sameBytes(defaultMappingBytes(), readBytes(folder / kMappingFileName)));
}

TEST(PrepareOpenAir, ReadMappingFileStoresNothingBeyondTheLastCell) {
    ScratchFolder folder;
    std::vector<std::string> lines = distinctEntries();
    // A code found nowhere else in the table, so a surplus entry that wrapped round or overwrote a
    // cell would show. A debug or sanitizer build might catch a write past the end; this check
    // covers the cells themselves.
    for (int extra = 0; extra < 20; ++extra) lines.push_back("surplus : zz");
    writeBytes(folder / "mapping.ini", crlf(lines));
    RecordingDialogs dialogs;
    ClassTable table;

    // On failure the reader still leaves the entries it has read in the table, so the caller must
    // look at the result before using it. PrepareOpenAir puts the defaults there instead. The 20
    // surplus entries cause one message, not one each.
    EXPECT_FALSE(readMappingFile(folder / "mapping.ini", table, dialogs));
    EXPECT_EQ(table, distinctTable());
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{message(EntryCountMessage)});
}

TEST(PrepareOpenAir, ResetsTheConverterAndTheColourFlag) {
    ScratchFolder folder;
    // A good mapping file keeps the dialogs out of the way: no question comes up, so no answer
    // needs to be queued.
    writeBytes(folder / kMappingFileName, defaultMappingBytes());
    for (bool colourMode : {false, true}) {
        SCOPED_TRACE(colourMode ? "colour" : "plain");
        OpenAirState state;
        state.ColourMode = colourMode;
        // Each field gets a value that differs from its reset value, so one that the reset forgot
        // would be seen. These are the leftovers of an earlier conversion: an old position would
        // give a new file's first arc a false start, and a flag left set would hold back its
        // colour block.
        state.ColoursWritten = true;
        state.TypeRow = 2;
        state.ClassColumn = kNoClassColumn;
        state.HeaderPending = true;
        state.HeaderAN = "AN old";
        state.HeaderAL = "AL old";
        state.HeaderAH = "AH old";
        state.LastLatitude = "N513000";
        state.LastLongitude = "W0010000";
        RecordingDialogs dialogs;

        PrepareOpenAir(state, folder.path(), dialogs);

        EXPECT_FALSE(state.ColoursWritten);
        // Row Other and column X, written as numbers so that a change to the named constants does
        // not pass unnoticed.
        EXPECT_EQ(state.TypeRow, 5u);
        EXPECT_EQ(state.ClassColumn, 7u);
        EXPECT_FALSE(state.HeaderPending);
        EXPECT_EQ(state.HeaderAN, "");
        EXPECT_EQ(state.HeaderAL, "");
        EXPECT_EQ(state.HeaderAH, "");
        EXPECT_EQ(state.LastLatitude, "");
        EXPECT_EQ(state.LastLongitude, "");
    }
}

struct ColourCase {
    std::string name;
    bool colourMode;
    std::optional<std::string> file;  // bytes of OAColours.ini; none: no file
    std::vector<std::string> colourLines;
    std::optional<std::string> fileAfter;  // none: still no file
};

TEST(PrepareOpenAir, ColourFileCases) {
    const std::vector<std::string> defaults(DefaultColourLines.begin(), DefaultColourLines.end());
    // Line ends are mixed, CRLF and bare LF, and the last line has none. It must still be read as
    // seven lines with the two empty ones kept, while the file itself keeps its bytes.
    const std::string own = "*\r\nAC A\r\n\r\n*mine\n\nSP 0,2,1,2,3\r\nSB -1,-1,-1";
    const ColourCase cases[] = {
        {"colour mode creates the default file", true, std::nullopt, defaults,
         defaultColourBytes()},
        {"colour mode reads the file unchanged",
         true,
         own,
         {"*", "AC A", "", "*mine", "", "SP 0,2,1,2,3", "SB -1,-1,-1"},
         own},
        {"an empty file gives an empty block", true, std::string(), {}, std::string()},
        {"plain OpenAir does not create the file", false, std::nullopt, {}, std::nullopt},
        {"plain OpenAir does not read the file", false, own, {}, own},
    };
    // An existing file is taken as it is, even an empty one, which gives an empty block and is not
    // replaced by the defaults. Only colour mode with no file at all creates one.
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        writeBytes(folder / kMappingFileName, defaultMappingBytes());
        const std::filesystem::path colours = folder / kColoursFileName;
        if (c.file) writeBytes(colours, *c.file);
        OpenAirState state;
        state.ColourMode = c.colourMode;
        RecordingDialogs dialogs;

        PrepareOpenAir(state, folder.path(), dialogs);

        EXPECT_EQ(state.ColourLines, c.colourLines);
        EXPECT_EQ(dialogs.calls, std::vector<std::string>{message(MappingReadMessage)})
            << "the colour file makes no message";
        // The check of the bytes below reads the file, so a wrong answer here has to end the test.
        ASSERT_EQ(std::filesystem::exists(colours), c.fileAfter.has_value());
        if (c.fileAfter) {
            EXPECT_TRUE(sameBytes(*c.fileAfter, readBytes(colours)));
        }
    }
}

TEST(PrepareOpenAir, FileErrorsStopThePreparation) {
    ScratchFolder folder;
    // A regular file used as the folder: nothing can be created below it, so writing the default
    // mapping file must fail.
    const std::filesystem::path notAFolder = folder / "plain-file";
    writeBytes(notAFolder, "x");
    RecordingDialogs dialogs;
    OpenAirState state;
    EXPECT_THROW(PrepareOpenAir(state, notAFolder, dialogs), KestroveError)
        << "the mapping file cannot be created under a regular file";

    std::filesystem::create_directory(folder / kMappingFileName);
    RecordingDialogs noCalls;
    EXPECT_THROW(PrepareOpenAir(state, folder.path(), noCalls), KestroveError)
        << "a folder stands where the mapping file should be";
    // A mapping path that exists but cannot be read is an error and not a missing file, so neither
    // the "not found" message nor the question may appear before the throw.
    EXPECT_TRUE(noCalls.calls.empty());
}

TEST(PrepareOpenAir, FailedRewriteLeavesTheUsersFileInPlace) {
    ScratchFolder folder;
    // One entry in place of 104 is a fault in the count. It leads to the question, and the queued
    // Yes starts the rewrite that is to fail.
    const std::string faulty = crlf({"only one entry : X"});
    writeBytes(folder / kMappingFileName, faulty);
    RecordingDialogs dialogs;
    dialogs.yesNoAnswers.push_back(true);
    OpenAirState state;

    // Passed as the last argument, it stands in for the disk in PrepareOpenAir's own writing; the
    // user's file is already in place by then.
    testing::FullDisk full(0);
    EXPECT_THROW(PrepareOpenAir(state, folder.path(), dialogs, full), KestroveError);

    EXPECT_TRUE(sameBytes(faulty, readBytes(folder / kMappingFileName)));
    // Counts what is in the folder: the mapping file must be the only thing there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

}  // namespace
}  // namespace kestrove
