// WriteOpenAirLine and its helpers: the worked example byte for byte, the header cycle,
// boundary geometry, type and class lookups, the colour block, and lines too short to use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/TextFile.h"
#include "openair/OpenAirState.h"
#include "openair/OpenAirTables.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"

namespace kestrove {
namespace {

using kestrove::testing::fixturePath;
using kestrove::testing::readBytes;
using kestrove::testing::sameBytes;
using kestrove::testing::ScratchFolder;
using kestrove::testing::splitCrlf;
using Lines = std::vector<std::string>;

// Codes that name their own cell, row number then class letter: "5X" is row Other, column X.
ClassTable namedCells() {
    ClassTable table;
    // No two cells share a code, so a header shows which cell its code came from: only row 10 and
    // column X can give "10X".
    for (std::size_t row = 0; row < kTypeCount; ++row) {
        for (std::size_t column = 0; column < kClassCount; ++column)
            table[row][column] = std::to_string(row) + ClassLetters[column];
    }
    return table;
}

// A freshly prepared converter writing into a scratch file.
struct Converter {
    ScratchFolder folder;
    OpenAirState state;
    RecordingDialogs dialogs;

    Converter() {
        // The table goes in before the reset, which has to leave it alone, since the headers
        // expected below are built from these codes. What the reset does set is row 5 and column
        // 7, hence the "5X" of the streams that name no type or class.
        state.ClassMap = namedCells();
        resetConverter(state);
    }

    // Feeds the lines one at a time through the same state and returns what reached the file. The
    // state outlives the call, so a test can change colour mode or a table cell before it and look
    // at the flags after it. A second call on the same converter would carry on from the state the
    // first one left.
    Lines run(const Lines& input) {
        const std::filesystem::path path = folder / "output.txt";
        {
            // The block ends the writer's life, after the commit, before the file is read back.
            TextWriter output(path);
            for (const std::string& line : input) WriteOpenAirLine(state, line, output, dialogs);
            output.commit();
        }
        return splitCrlf(readBytes(path));
    }
};

// Input lines and the records they must turn into. The hemisphere letter moves from the front of a
// field to its end, and the digits are split from the left: W0010000 becomes 001:00:00 W.
const std::string kPoint = "POINT=N513000 W0010000";
const std::string kPointOut = "DP 51:30:00 N 001:00:00 W";
const std::string kOtherPoint = "POINT=N524500 E0021530";
const std::string kOtherPointOut = "DP 52:45:00 N 002:15:30 E";
// An arc's radius does not reach the output, which gives the direction, the centre and the two
// ends. Here the centre at 000:30 W lies midway between the start at kPoint, 001:00 W, and the end
// at 000:00 W, all on the same latitude.
const std::string kClockwise = "CLOCKWISE RADIUS=2.000 CENTRE=N513000 W0003000 TO=N513000 W0000000";
const std::string kAnticlockwise =
    "ANTI-CLOCKWISE RADIUS=2.000 CENTRE=N514500 E0010000 TO=N520000 E0020000";
const std::string kCircle = "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000";
// A circle gives its centre and then its radius, the radius as the input wrote it.
const Lines kCircleOut = {"V X=52:00:00 N 002:00:00 W", "DC 2.000"};
const std::string kEndOfClockwise = "51:30:00 N 000:00:00 W";
const std::string kEndOfAnticlockwise = "52:00:00 N 002:00:00 E";
// The position of kPoint in the form an arc's DB record takes, without the "DP " in front.
const std::string kStartAtPoint = "51:30:00 N 001:00:00 W";

Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A header is four records in a fixed order, and an unset one still takes up its line as an empty
// string: header("5X", "A") is "AC 5X", "AN A", "" and "". The empty strings must stay in the
// expected output, or the lines after them would not match.
Lines header(const std::string& code, const std::string& name, const std::string& base = "",
             const std::string& tops = "") {
    return {"AC " + code, name.empty() ? "" : "AN " + name, base.empty() ? "" : "AL " + base,
            tops.empty() ? "" : "AH " + tops};
}

// The start is a parameter because the input line does not hold it: the converter remembers it
// from the last point, or from the end of the arc before. The sign in "V D=" is the direction,
// plus for clockwise and minus for anticlockwise.
Lines clockwiseFrom(const std::string& start) {
    return {"V D=+", "V X=51:30:00 N 000:30:00 W", "DB " + start + ", " + kEndOfClockwise};
}

Lines anticlockwiseFrom(const std::string& start) {
    return {"V D=-", "V X=51:45:00 N 001:00:00 E", "DB " + start + ", " + kEndOfAnticlockwise};
}

TEST(WriteOpenAirLine, WorkedExampleMatchesByteForByte) {
    ScratchFolder folder;
    RecordingDialogs dialogs;
    OpenAirState state;
    // The folder is empty, so the preparation creates the default mapping file and the example is
    // converted with the default codes, not with those of namedCells.
    PrepareOpenAir(state, folder.path(), dialogs);
    const std::filesystem::path outputPath = folder / "output.txt";
    {
        TextReader input(fixturePath("openair-worked-example/input.txt"));
        TextWriter output(outputPath);
        OpenAirLineSink sink(state, output, dialogs);
        // The lines go in through the base interface, so this test also covers the path from emit
        // to WriteOpenAirLine, which Converter leaves out by calling the function itself.
        LineSink& lineSink = sink;
        std::string line;
        while (input.readLine(line)) lineSink.emit(line);
        output.commit();
    }
    EXPECT_TRUE(sameBytes(readBytes(fixturePath("openair-worked-example/expected.txt")),
                          readBytes(outputPath)));
}

// A case that leaves out its calls expects no dialog at all.
struct LineCase {
    const char* name;
    Lines input;
    Lines output;
    Lines calls = {};
};

TEST(WriteOpenAirLine, ConvertsLineStreams) {
    // 102 characters, so a cut at 99 takes off exactly "CUT", and a limit one higher or lower
    // would show. The limit counts the text alone, not the keyword in the input or the "AN " put
    // before it in the output.
    const std::string longText = std::string(99, 'x') + "CUT";
    // A title only sets up a header, and the next good boundary line writes it. TYPE=gsec and
    // CLASS=C pick row 8 and column 2, so that header opens with "AC 8C". CLASS=d after CLASS=D
    // does not keep the D: it sets the "no class" column, which the header reads as X, giving
    // "10X". An arc takes its start from the last position even across a new title, so B's arc
    // starts at A's point.
    const LineCase cases[] = {
        {"comment marks become stars",
         {"#INCLUDE=NO", "# heading #2", "*as it stands "},
         {"*INCLUDE=NO", "* heading *2", "*as it stands "}},
        {"title before any type or class: row Other, column X, unset lines empty",
         {"TITLE=A", kPoint},
         concat({header("5X", "A"), {kPointOut}})},
        {"a hash in a title becomes a star",
         {"TITLE=A#B", kPoint},
         concat({header("5X", "A*B"), {kPointOut}})},
        {"title, base and tops cut to 99 characters",
         {"TITLE=" + longText, "BASE=" + longText, "TOPS=" + longText, kPoint},
         concat({header("5X", std::string(99, 'x'), std::string(99, 'x'), std::string(99, 'x')),
                 {kPointOut}})},
        {"keywords in any case",
         {"type=gsec", "cLaSs=C", "title=lower", "base=sfc", "tops=fl100",
          "point=N513000 W0010000"},
         concat({header("8C", "lower", "sfc", "fl100"), {kPointOut}})},
        {"class letter only in upper case: otherwise classed by column X",
         {"TYPE=TMZ", "CLASS=D", "CLASS=d", "TITLE=A", kPoint},
         concat({header("10X", "A"), {kPointOut}})},
        {"class line without a letter: classed by column X",
         {"TYPE=Danger", "CLASS=", "TITLE=A", kPoint, "CLASS", "TITLE=B", kPoint},
         concat({header("4X", "A"), {kPointOut}, header("4X", "B"), {kPointOut}})},
        {"unknown type: message with four characters and row 0",
         {"TYPE=XYZZY1", "CLASS=B", "TITLE=A", kPoint},
         concat({header("0B", "A"), {kPointOut}}),
         {"message: Could not find XYZZ"}},
        {"two titles before a boundary: only the second",
         {"TITLE=FIRST", "TITLE=SECOND", kPoint},
         concat({header("5X", "SECOND"), {kPointOut}})},
        {"one header per title",
         {"TITLE=A", kPoint, kOtherPoint},
         concat({header("5X", "A"), {kPointOut, kOtherPointOut}})},
        {"type, class, base and tops carry over to the next airspace",
         {"TYPE=Danger", "CLASS=A", "BASE=SFC", "TOPS=FL50", "TITLE=ONE", kPoint, "TITLE=TWO",
          kOtherPoint},
         concat({header("4A", "ONE", "SFC", "FL50"),
                 {kPointOut},
                 header("4A", "TWO", "SFC", "FL50"),
                 {kOtherPointOut}})},
        {"arcs start from the last point, then from their own end",
         {"TITLE=A", kPoint, kClockwise, kAnticlockwise},
         concat({header("5X", "A"),
                 {kPointOut},
                 clockwiseFrom(kStartAtPoint),
                 anticlockwiseFrom(kEndOfClockwise)})},
        {"an arc at the start of an airspace starts from the airspace before",
         {"TITLE=A", kPoint, "TITLE=B", kAnticlockwise},
         concat({header("5X", "A"),
                 {kPointOut},
                 header("5X", "B"),
                 anticlockwiseFrom(kStartAtPoint)})},
        {"a circle does not move the last point",
         {"TITLE=A", kPoint, kCircle, kClockwise},
         concat({header("5X", "A"), {kPointOut}, kCircleOut, clockwiseFrom(kStartAtPoint)})},
        {"a line beginning with a blank is dropped",
         {"TITLE=A", " POINT=N524500 E0021530", " TITLE=B", kPoint},
         concat({header("5X", "A"), {kPointOut}})},
        {"empty and unknown lines write nothing",
         {"", "INCLUDE=YES", "RADIO=TOWER 118.000", "ACTIVE=WEEKDAYS", "END", "TITLE=A", "",
          kPoint},
         concat({header("5X", "A"), {kPointOut}})},
    };
    // Each case gets a new converter, since the last point, the type row and a waiting header
    // would otherwise leak into the next case.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Converter converter;
        EXPECT_EQ(converter.run(c.input), c.output);
        EXPECT_EQ(converter.dialogs.calls, c.calls);
    }
}

// A boundary line that does not reach its last coordinate field, or an arc with no start
// point, is dropped before its header, which then waits for the next good boundary line.
TEST(WriteOpenAirLine, DropsBoundaryLinesTooShortForTheirCoordinates) {
    // Columns count from 1: "POINT=N513000 " has 14 characters, so its longitude, due at column
    // 15, is missing. The circle stops after 35 characters and the two arcs after 58 and 63. The
    // arc cases also show that a dropped arc leaves the last point where it was, because the arc
    // after it still starts at kPoint.
    const LineCase cases[] = {
        {"bare keywords",
         {"TITLE=A", "POINT", "CIRCLE", "CLOCKWISE", "ANTI-CLOCKWISE", kPoint},
         concat({header("5X", "A"), {kPointOut}})},
        {"point ending before column 15",
         {"TITLE=A", "POINT=N513000 ", kPoint},
         concat({header("5X", "A"), {kPointOut}})},
        {"circle ending before column 36",
         {"TITLE=A", "CIRCLE RADIUS=2.000 CENTRE=N520000 ", kPoint},
         concat({header("5X", "A"), {kPointOut}})},
        {"clockwise arc ending before column 59",
         {"TITLE=A", kPoint, "CLOCKWISE RADIUS=2.000 CENTRE=N513000 W0003000 TO=N513000 ",
          kAnticlockwise},
         concat({header("5X", "A"), {kPointOut}, anticlockwiseFrom(kStartAtPoint)})},
        {"anticlockwise arc ending before column 64",
         {"TITLE=A", kPoint, "ANTI-CLOCKWISE RADIUS=2.000 CENTRE=N514500 E0010000 TO=N520000 ",
          kClockwise},
         concat({header("5X", "A"), {kPointOut}, clockwiseFrom(kStartAtPoint)})},
        {"arcs before any point",
         {"TITLE=A", kClockwise, kAnticlockwise, kPoint},
         concat({header("5X", "A"), {kPointOut}})},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Converter converter;
        EXPECT_EQ(converter.run(c.input), c.output);
        EXPECT_TRUE(converter.dialogs.calls.empty());
    }
}

// A field that does not read as a position is no position, however much of it there is: the
// line is dropped like one too short (in a run, the record reader has left its record out).
TEST(WriteOpenAirLine, DropsBoundaryLinesWhoseFieldsDoNotRead) {
    // These lines reach the column of their last field, but the field is incomplete: "W" has no
    // digits and "W00" has two of the seven. As above, the dropped arc does not become the start
    // of the next one.
    const LineCase cases[] = {
        {"point with a bare hemisphere letter",
         {"TITLE=A", "POINT=N513000 W", kPoint},
         concat({header("5X", "A"), {kPointOut}})},
        {"clockwise arc whose end is cut short",
         {"TITLE=A", kPoint, "CLOCKWISE RADIUS=2.000 CENTRE=N513000 W0003000 TO=N513000 W00",
          kAnticlockwise},
         concat({header("5X", "A"), {kPointOut}, anticlockwiseFrom(kStartAtPoint)})},
        {"circle with a short centre longitude",
         {"TITLE=A", "CIRCLE RADIUS=2.000 CENTRE=N520000 W00", kPoint},
         concat({header("5X", "A"), {kPointOut}})},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Converter converter;
        EXPECT_EQ(converter.run(c.input), c.output);
    }
}

// Fields a blank or two apart, as other sources lay them out, convert as the master's own.
TEST(WriteOpenAirLine, ReadsTheFieldsInAnySpacing) {
    Converter converter;
    // Blanks may double up between fields and stand on both sides of "=", and the keyword may be
    // in lower case. The radius stays as written, so "5" gives "DC 5" and is not padded to three
    // decimals.
    EXPECT_EQ(converter.run({"TITLE=A", "POINT=N513000  W0010000",
                             "clockwise  radius = 2.000  CENTRE=N513000 W0003000  TO=N513000 "
                             "W0000000",
                             "TITLE=B", "CIRCLE RADIUS=5 CENTRE=N010530 E0000530"}),
              concat({header("5X", "A"),
                      {kPointOut},
                      clockwiseFrom(kStartAtPoint),
                      header("5X", "B"),
                      {"V X=01:05:30 N 000:05:30 E", "DC 5"}}));
}

TEST(WriteOpenAirLine, EmptyCodeGivesABareClassRecord) {
    Converter converter;
    // Row Other and column X form the cell used when no type or class is given. It is emptied
    // after the constructor has filled the table, so this stream meets an empty code. The record
    // keeps the blank after "AC", and the rest of the header is written as usual.
    converter.state.ClassMap[kOtherTypeRow][kClassXColumn] = "";
    EXPECT_EQ(converter.run({"TITLE=A", kPoint}), (Lines{"AC ", "AN A", "", "", kPointOut}));
}

TEST(WriteOpenAirLine, ColourBlockComesOnceInFrontOfTheFirstLineThatIsNeitherEmptyNorAComment) {
    // The block holds a comment, an empty line and an "AC" record to show that its lines are
    // copied as they stand, not converted or filtered like input.
    const Lines colours = {"*", "AC A", "", "SP 0,2,255,0,0"};
    // Three lines must pass before the block: a comment, an empty line and a starred comment.
    // INCLUDE=YES is the line that brings it out, though it writes nothing itself. The second
    // title shows that the block is not repeated.
    const Lines input = {"#top comment", "",        "*star",   "INCLUDE=YES", "TITLE=A",
                         kPoint,         "# later", "TITLE=B", kPoint};
    Converter colour;
    colour.state.ColourMode = true;
    colour.state.ColourLines = colours;
    EXPECT_EQ(colour.run(input), concat({{"*top comment", "*star"},
                                         colours,
                                         header("5X", "A"),
                                         {kPointOut},
                                         {"* later"},
                                         header("5X", "B"),
                                         {kPointOut}}));
    EXPECT_TRUE(colour.state.ColoursWritten);

    // The same lines are loaded, but colour mode is off: having colour lines is not enough to
    // write them, and the flag stays false.
    Converter plain;
    plain.state.ColourLines = colours;
    EXPECT_EQ(plain.run(input), concat({{"*top comment", "*star"},
                                        header("5X", "A"),
                                        {kPointOut},
                                        {"* later"},
                                        header("5X", "B"),
                                        {kPointOut}}));
    EXPECT_FALSE(plain.state.ColoursWritten);
}

TEST(WriteOpenAirLine, ColourBlockComesEvenBeforeALineThatWritesNothing) {
    Converter converter;
    converter.state.ColourMode = true;
    converter.state.ColourLines = {"AC W", "SP 0,2,256,256,256"};
    // The first TYPE line brings out the block and the second adds nothing, so the output is the
    // block once. An output with no airspace in it still has its colours.
    EXPECT_EQ(converter.run({"TYPE=GSEC", "TYPE=GSEC"}), (Lines{"AC W", "SP 0,2,256,256,256"}));
}

TEST(LookupType, FindsTheFirstNameBeginningWithUpToFourCharacters) {
    struct Case {
        const char* line;
        std::size_t row;
        Lines calls;
    };
    // The order of the rows decides between names that share a beginning: "T" stops at row 6,
    // though TMZ in row 10 fits too, while four characters tell TRAI in row 6 from TRAF in row 7.
    // CTR is not found, because only the beginning of CTA/CTR is compared. An empty type gives row
    // 0 without a message, an unknown one gives row 0 with it.
    const Case cases[] = {
        {"TYPE=CTA/CTR", 0, {}},
        {"TYPE=A", 1, {}},
        {"TYPE=Restricted", 2, {}},
        {"TYPE=OTHER", 5, {}},
        {"TYPE=T", 6, {}},
        {"TYPE=TRAINING_ZONE", 6, {}},
        {"TYPE=TRAFFIC_INFO", 7, {}},
        {"TYPE=GSEC", 8, {}},
        {"TYPE=matz", 9, {}},
        {"TYPE=TMZ", 10, {}},
        {"TYPE=BOUNDARY", 11, {}},
        {"TYPE=Unknown", 12, {}},
        {"TYPE=", 0, {}},
        {"TYPE", 0, {}},
        {"TYPE=TMZX", 0, {"message: Could not find TMZX"}},
        {"TYPE=CTR", 0, {"message: Could not find CTR"}},
        {"TYPE=XYZZY", 0, {"message: Could not find XYZZ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        OpenAirState state;
        // No case expects row 3, so a lookup that left the old row standing would fail, also where
        // the answer is row 0.
        state.TypeRow = 3;
        RecordingDialogs dialogs;
        LookupType(state, c.line, dialogs);
        EXPECT_EQ(state.TypeRow, c.row);
        EXPECT_EQ(dialogs.calls, c.calls);
    }
}

// The letter after "=" and any blanks: the field, wherever it stands.
TEST(LookupClass, TakesAnUpperCaseLetterAfterTheEqualsSign) {
    struct Case {
        const char* line;
        std::size_t column;
    };
    // Columns 0 to 6 are A to G and 7 is X. 8 lies past the table's last column and stands for no
    // class, so whoever indexes the table must turn it into a real column first. Only the first
    // letter counts: "DE" is D.
    const Case cases[] = {
        {"CLASS=A", 0}, {"CLASS=DE", 3}, {"CLASS=G", 6}, {"CLASS=X", 7},  {"CLASS=d", 8},
        {"CLASS=Z", 8}, {"CLASS=", 8},   {"CLASS", 8},   {"CLASS= A", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        OpenAirState state;
        LookupClass(state, c.line);
        EXPECT_EQ(state.ClassColumn, c.column);
    }
}

TEST(FormatCoordinates, RearrangeTheFieldWithoutCheckingIt) {
    struct Case {
        std::string (*format)(std::string_view);
        const char* field;
        const char* expected;
    };
    // The field is cut by position: one letter, then two digits of degrees for a latitude or three
    // for a longitude, then two of minutes and two of seconds. Short fields leave parts empty, so
    // "N51" gives "51:: N", and surplus characters fall away, so the final 4 of "S0102034" is
    // lost. Values are not checked either, as the 67 seconds show; it is WriteOpenAirLine that
    // drops fields which do not read.
    const Case cases[] = {
        {FormatLatitude, "N513000", "51:30:00 N"},
        {FormatLatitude, "S0102034", "01:02:03 S"},
        {FormatLatitude, "N51", "51:: N"},
        {FormatLatitude, "", ":: "},
        {FormatLongitude, "W0010000", "001:00:00 W"},
        {FormatLongitude, "E1234567", "123:45:67 E"},
        {FormatLongitude, "E12", "12:: E"},
        {FormatLongitude, "", ":: "},
        {FormatLongitude, "x!?abcd", "!?a:bc:d x"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.field), c.expected) << c.field;
}

}  // namespace
}  // namespace kestrove
