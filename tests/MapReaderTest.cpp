// The readers of the map: TNP records as the record reader hands them on, drawn as a device
// draws them, and OpenAir as the converter writes it, the worked example of the converter
// above all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PassSupport.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/TextFile.h"
#include "map/OpenAirReader.h"
#include "map/TnpReader.h"
#include "openair/OpenAirState.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"
#include "tnp/RecordReader.h"

namespace kestrove {
namespace {

using Lines = std::vector<std::string>;

// Runs TNP lines through the record reader into a TnpReader and hands back what it gathered.
// finish() has to come before take(): an input may stop right after a record's last point, with no
// END or further TITLE to show that the record is complete.
ReadAirspaces readTnp(const Lines& lines, TnpReader::Options options = {}) {
    TnpReader map(options);
    tnp::RecordReader reader(map);
    for (const std::string& line : lines) reader.emit(line);
    reader.finish();
    return map.take();
}

// A record the record reader leaves out is counted with its faults and never drawn; the
// records after it are.
TEST(TnpReader, CountsTheRecordsLeftOutAndDrawsTheRest) {
    // The CLASS line stands before the bad record, and GOOD sets no class of its own, so the last
    // check below also shows that a record left out does not take the carried class with it.
    const ReadAirspaces read = readTnp({
        "CLASS=D",
        "TITLE=BAD",
        "POINT=N516000 W0010000",  // 60 minutes
        "POINT=N510000 W0000000",
        "POINT=N520000 W0000000",
        "TITLE=GOOD",
        "POINT=N510000 W0010000",
        "POINT=N510000 W0000000",
        "POINT=N520000 W0000000",
    });
    // One fault for the whole record: the two readable points that follow the bad one in BAD add
    // no more.
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.faults[0].kind, RecordFaultKind::Unreadable);
    EXPECT_EQ(read.faults[0].line, 3u);
    EXPECT_EQ(read.faults[0].record, "BAD");
    EXPECT_EQ(read.leftOut, 1u);
    ASSERT_EQ(read.airspaces.size(), 1u);
    EXPECT_EQ(read.airspaces[0].name, "GOOD");
    EXPECT_EQ(read.airspaces[0].className, "D");
}

TEST(TnpReader, ClassBaseAndTopsCarryOverUntilSetAgain) {
    const ReadAirspaces read = readTnp({
        "TYPE=CTA/CTR",
        "CLASS=D",
        "TITLE=FIRST",
        "BASE=SFC",
        "TOPS=2500ALT",
        "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000",
        "TITLE=SECOND",
        "TOPS=FL065",
        "CIRCLE RADIUS=2.000 CENTRE=N520000 W0010000",
        // A club's type and class come before its TITLE: they are the next record's.
        "TYPE=GSEC",
        "CLASS=G",
        "TITLE=THIRD",
        "CIRCLE RADIUS=1.000 CENTRE=N520000 W0000000",
    });
    ASSERT_EQ(read.airspaces.size(), 3u);
    const Airspace& second = read.airspaces[1];
    // SECOND sets only its TOPS, so class, type and base come from FIRST. TYPE=GSEC and CLASS=G
    // are read before THIRD's TITLE; applied at once to the record still open, they would show up
    // here.
    EXPECT_EQ(second.className, "D");
    EXPECT_EQ(second.type, "CTA/CTR");
    EXPECT_EQ(second.base, "SFC");
    EXPECT_EQ(second.top, "FL065");
    EXPECT_EQ(read.airspaces[2].className, "G");
    EXPECT_EQ(read.airspaces[2].type, "GSEC");
    EXPECT_EQ(read.airspaces[0].type, "CTA/CTR");
}

TEST(TnpReader, RecordsAfterIncludeNoAreLeftOutUnlessTheReaderJudgesEveryRecord) {
    // AFTER END stands in neither expected list: END stops the reading whether or not the INCLUDE
    // lines are obeyed.
    const Lines lines = {
        "CLASS=D",     "TITLE=KEPT",         "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000",
        "INCLUDE=NO",  "TITLE=SWITCHED OFF", "CIRCLE RADIUS=2.000 CENTRE=N520000 W0010000",
        "#INCLUDE=NO", "TITLE=STILL OFF",    "CIRCLE RADIUS=2.000 CENTRE=N520000 W0010000",
        "INCLUDE=YES", "TITLE=BACK ON",      "CIRCLE RADIUS=2.000 CENTRE=N520000 W0000000",
        "END",         "TITLE=AFTER END",    "CIRCLE RADIUS=2.000 CENTRE=N520000 W0000000",
    };
    // Joining the names lets one comparison check which records were drawn, how many and in what
    // order.
    auto names = [](const ReadAirspaces& read) {
        std::string joined;
        for (const Airspace& a : read.airspaces) joined += a.name + ";";
        return joined;
    };
    EXPECT_EQ(names(readTnp(lines)), "KEPT;BACK ON;");
    EXPECT_EQ(names(readTnp(lines, {.obeyIncludeLines = false})),
              "KEPT;SWITCHED OFF;STILL OFF;BACK ON;");
}

// Fed by the filter pass, the faults carry the master file's line numbers.
TEST(TnpReader, FaultsNameTheLinesOfTheMasterFileThePassReads) {
    const Lines master = {
        "*TEST_0125.sua",
        "#FILTERTAG LIMIT 00000 N560000 N500000",  // 2
        "TITLE=BAD",                               // 3
        "CLASS=D",                                 // 4
        "POINT=N510000 W0010000",                  // 5
        "POINT=N516000 W0000000",                  // 6: 60 minutes
        "POINT=N520000 W0000000",                  // 7
        "#FILTERTAG GCATZS",                       // 8
        "TITLE=Some Club",                         // 9: the pass writes TYPE and CLASS first
        "CIRCLE RADIUS=1.000 CENTRE=N520000 W0020000",
        "#FILTERTAG GCATZE",
        "END",
    };
    MemoryLineSource source(testing::crlf(master), "master.sua");
    std::string header;
    source.readLine(header);
    TnpReader map({.obeyIncludeLines = false});
    // The reader takes its line numbers from the source. Counting the lines it is handed would go
    // wrong, as the pass writes TYPE and CLASS lines that the master does not have.
    tnp::RecordReader reader(map, {.origin = &source});
    RunFilterPass(SelectionModel{}, source, reader, &reader);
    reader.finish();
    const ReadAirspaces& read = map.result();
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.faults[0].line, 6u);
    ASSERT_EQ(read.airspaces.size(), 1u);
    EXPECT_EQ(read.airspaces[0].name, "Some Club");
    EXPECT_EQ(read.airspaces[0].line, 9u);
    // The master's one class line is CLASS=D, so GSEC and G can only come from the lines the pass
    // writes for the club.
    EXPECT_EQ(read.airspaces[0].type, "GSEC");
    EXPECT_EQ(read.airspaces[0].className, "G");
}

// Every record of the bundled sample, switched on or not, reads without a fault.
TEST(TnpReader, EveryRecordOfTheSampleIsWellFormed) {
    TextReader master(std::filesystem::path(KESTROVE_DATA) / "KestroveDataSource.sua");
    std::string header;
    master.readLine(header);
    // With INCLUDE lines disregarded, records that are switched off in the sample are read and
    // judged too.
    TnpReader map({.obeyIncludeLines = false});
    tnp::RecordReader reader(map, {.origin = &master});
    RunFilterPass(SelectionModel{}, master, reader, &reader);
    reader.finish();
    // Each fault is reported with its line and record, so one run shows all that needs correcting
    // in the sample.
    for (const RecordFault& fault : map.result().faults)
        ADD_FAILURE() << "line " << fault.line << ": " << fault.text << " (" << fault.record << ")";
    // This also catches a record lost without a fault. Adding or removing a TITLE in the sample
    // means changing the number.
    EXPECT_EQ(map.result().airspaces.size(), 82u);  // every TITLE line
}

// The two airspaces of the converter's worked example, as TNP and as the OpenAir it becomes.
void expectWorkedExample(const ReadAirspaces& read) {
    // A failed ASSERT returns from this function only, not from the test that called it.
    ASSERT_EQ(read.faults.size(), 0u);
    ASSERT_EQ(read.airspaces.size(), 2u);
    const Airspace& first = read.airspaces[0];
    EXPECT_EQ(first.name, "EXAMPLE CTR");
    EXPECT_EQ(first.code, "D");
    EXPECT_EQ(first.base, "SFC");
    EXPECT_EQ(first.top, "2500ALT");
    // From 1 W the arc runs clockwise about 0:30 W, over the north, and ends at 0 W.
    EXPECT_NEAR(first.outline.front().longitude, -1.0, 1e-9);
    EXPECT_NEAR(first.outline.back().longitude, 0.0, 1e-9);
    EXPECT_NEAR(first.outline.back().latitude, 51.5, 1e-9);
    // The height tells the arc's direction. With the centre on 51.5 N and the ends half a degree
    // of longitude away, the radius is about 0.5 x cos 51.5 = 0.31 degrees of latitude, so the top
    // lies near 51.81. Swept the other way, the arc would stay south of its ends.
    double northmost = 0;
    for (const LatLon& p : first.outline) northmost = std::max(northmost, p.latitude);
    EXPECT_GT(northmost, 51.8);
    const Airspace& second = read.airspaces[1];
    EXPECT_EQ(second.name, "SECOND AREA");
    EXPECT_EQ(second.code, "D");
    EXPECT_EQ(second.base, "SFC");
    EXPECT_EQ(second.top, "2500ALT");
    for (const LatLon& p : second.outline)
        EXPECT_NEAR(distanceMetres({52, -2}, p), 2 * kMetresPerNauticalMile, 4);
}

TEST(MapReaders, TheConvertersWorkedExampleDrawsItsTwoAirspaces) {
    const std::vector<std::string> input = testing::splitCrlf(
        testing::readBytes(testing::fixturePath("openair-worked-example/input.txt")));
    ASSERT_EQ(input.size(), 9u);
    {
        SCOPED_TRACE("as TNP");
        expectWorkedExample(readTnp(input));
    }
    {
        SCOPED_TRACE("as the OpenAir the converter writes");
        OpenAirState state;
        state.ClassMap = defaultClassTable();
        resetConverter(state);
        RecordingDialogs dialogs;
        OpenAirReader reader;
        // The converter writes straight into the OpenAir reader, with no file between them. Only
        // the reader is finished, which completes the last airspace.
        OpenAirLineSink converter(state, reader, dialogs);
        for (const std::string& line : input) converter.emit(line);
        reader.finish();
        expectWorkedExample(reader.result());
        // The converter had nothing to ask or report on the way.
        EXPECT_TRUE(dialogs.calls.empty());
    }
}

TEST(OpenAirReader, ColourBlockGivesColoursAndNoAirspace) {
    OpenAirReader reader;
    // The first AC D block has a pen colour but no AN line, so it gives a colour only; the later
    // AC D with a name gives the airspace.
    for (const char* line :
         {"*", "AC D", "*CLASS D. Blue line, transparent.", "SP 0,2,0,0,255", "SB -1,-1,-1", "AC W",
          "SP 0,2,256,256,256", "*", "AC D", "AN AREA", "AL SFC", "AH FL065",
          "V X=52:00:00 N 002:00:00 W", "DC 2.000", "AC Q", "AN BROKEN", "DC 2.000"})
        reader.emit(line);
    reader.finish();
    ASSERT_EQ(reader.result().airspaces.size(), 1u);
    EXPECT_EQ(reader.result().airspaces[0].name, "AREA");
    // This is BROKEN alone; the colour blocks do not count as left out. BROKEN has a DC but no V
    // X, AL or AH of its own, and nothing set for AREA is borrowed to complete it.
    EXPECT_EQ(reader.result().leftOut, 1u);
    // Class W gets no entry, as 256 is beyond the 0 to 255 of a colour component.
    ASSERT_EQ(reader.colours().size(), 1u);
    // The last three numbers of SP 0,2,0,0,255 are the colour. The parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(reader.colours().at("D"), (Colour{0, 0, 255}));
}

}  // namespace
}  // namespace kestrove
