// The one reading of TNP: lines and their fields in any spacing, the faults of fields that do
// not read, and the record reader that leaves a damaged record out whole and keeps the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/LineSink.h"
#include "base/TextFile.h"
#include "tnp/LineReader.h"
#include "tnp/RecordReader.h"
#include "tnp/TnpWriter.h"

namespace kestrove::tnp {
namespace {

using Lines = std::vector<std::string>;

constexpr int seconds(int degrees, int minutes, int rest) {
    return (degrees * 60 + minutes) * 60 + rest;
}

TEST(TnpLine, FieldsAreFoundByTheirKeywordsInAnySpacingAndCase) {
    struct Case {
        const char* text;
        LineKind kind;
        int latitude = 0, longitude = 0;  // of the point, or the centre of a curve
        const char* radius = "";
        int endLatitude = 0;
    };
    const int lat = seconds(51, 13, 20), lon = -seconds(0, 51, 59);
    const Case cases[] = {
        {"POINT=N511320 W0005159", LineKind::Point, lat, lon},
        {"POINT=N511320  W0005159", LineKind::Point, lat, lon},
        {"point = N511320\tW0005159 ", LineKind::Point, lat, lon},
        {"CIRCLE RADIUS=2.500 CENTRE=N511320 W0005159", LineKind::Circle, lat, lon, "2.500"},
        {"CIRCLE RADIUS=5 CENTRE=N511320 W0005159", LineKind::Circle, lat, lon, "5"},
        {"CIRCLE  centre = N511320  W0005159  radius= 10.00", LineKind::Circle, lat, lon, "10.00"},
        {"CLOCKWISE RADIUS=5.000 CENTRE=N511320 W0005159 TO=N510440 W0004401", LineKind::Clockwise,
         lat, lon, "5.000", seconds(51, 4, 40)},
        {"anti-clockwise to=N510440 W0004401  RADIUS = 5.000 Centre=N511320 W0005159",
         LineKind::Anticlockwise, lat, lon, "5.000", seconds(51, 4, 40)},
        {"POINT=S000030 E1800000", LineKind::Point, -30, seconds(180, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Line line = readLine(c.text);
        EXPECT_EQ(line.kind, c.kind);
        ASSERT_TRUE(line.readable()) << describeFault(line);
        const Position& position = c.kind == LineKind::Point ? line.point : line.centre;
        EXPECT_EQ(position.latitudeSeconds, c.latitude);
        EXPECT_EQ(position.longitudeSeconds, c.longitude);
        EXPECT_EQ(line.radius, c.radius);
        if (isArc(c.kind)) {
            EXPECT_EQ(line.end.latitudeSeconds, c.endLatitude);
        }
    }
}

// The kind of a line is found from a word of its first bytes with one keyword compared; it
// must be what comparing the keywords byte by byte gives, whatever byte stands in those bytes.
TEST(TnpLine, TheKindOfALineIsWhatItsKeywordSaysByteByByte) {
    const std::string bytes = std::string("#=- .ACEINOPSTYaceinopsty\x7f\x80\xff") + '\0';
    const std::string lines[] = {"TITLE=A",
                                 "TYPE=CTA",
                                 "TYPE",
                                 "CLASS=D",
                                 "BASE=SFC",
                                 "TOPS=FL65",
                                 "POINT=N511320 W0005159",
                                 "CIRCLE RADIUS=5",
                                 "CLOCKWISE RADIUS=5",
                                 "CLOCK",
                                 "ANTI-CLOCKWISE RADIUS=5",
                                 "INCLUDE=YES",
                                 "INCLUDE",
                                 "END",
                                 "end",
                                 "# note",
                                 "",
                                 "T",
                                 "TO",
                                 "CL",
                                 "AN",
                                 "IN",
                                 "TOPSY",
                                 "BASED",
                                 "POINTS"};
    for (const std::string& line : lines) {
        for (std::size_t at = 0; at < std::min<std::size_t>(line.size(), 8); ++at) {
            for (char byte : bytes) {
                std::string text = line;
                text[at] = byte;
                SCOPED_TRACE(::testing::PrintToString(text));
                EXPECT_EQ(kindOf(text), detail::kindOfLineByBytes(text));
            }
        }
        EXPECT_EQ(kindOf(line), detail::kindOfLineByBytes(line)) << line;
    }
}

// A POINT line in the master's own columns is read at once, without looking for its fields:
// it must give what the reading of its two fields gives, whatever byte stands anywhere in them.
TEST(TnpLine, APointInItsColumnsReadsAsItsTwoFields) {
    const std::string bytes = std::string("0123456789NSEWnsew:/+-.AZ\x7f\x80\xff") + '\0';
    // Near the largest values a position may have, and far from them.
    for (const std::string good : {"POINT=S895959 E1795959", "POINT=N513059 W0795959"}) {
        for (std::size_t at = 6; at < good.size(); ++at) {
            for (char byte : bytes) {
                std::string text = good;
                text[at] = byte;
                SCOPED_TRACE(::testing::PrintToString(text));
                Position fields;
                // With no blank but the one between them the fields are these columns; with
                // none there they are one field, which is no position.
                const std::string_view view = text;
                const bool reads =
                    text[13] == ' ' && readPosition(view.substr(6, 7), view.substr(14, 8), fields);
                const Line line = readLine(text);
                ASSERT_EQ(line.readable(), reads) << describeFault(line);
                if (!reads) continue;
                EXPECT_EQ(line.point.latitudeSeconds, fields.latitudeSeconds);
                EXPECT_EQ(line.point.longitudeSeconds, fields.longitudeSeconds);
                EXPECT_EQ(line.point.latitude, fields.latitude);
                EXPECT_EQ(line.point.longitude, fields.longitude);
            }
        }
    }
}

TEST(TnpLine, HeightsAreReadOnceWithTheirReference) {
    struct Case {
        const char* text;
        HeightReference reference;
        int value;
    };
    const Case cases[] = {
        {"BASE=SFC", HeightReference::Surface, 0},
        {"BASE=gnd", HeightReference::Surface, 0},
        {"TOPS=2500ALT", HeightReference::MeanSeaLevel, 2500},
        {"TOPS = 2500 AMSL", HeightReference::MeanSeaLevel, 2500},
        {"BASE=1500AGL", HeightReference::Ground, 1500},
        {"TOPS=FL065", HeightReference::FlightLevel, 65},
        {"TOPS=FL 195", HeightReference::FlightLevel, 195},
        {"TOPS=UNL", HeightReference::Unlimited, 0},
        {"TOPS=UNLTD", HeightReference::Unlimited, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Line line = readLine(c.text);
        ASSERT_TRUE(line.readable()) << describeFault(line);
        EXPECT_EQ(line.height, (Height{c.reference, c.value}));
    }
}

TEST(TnpLine, AFieldThatDoesNotReadIsAFaultNamingIt) {
    struct Case {
        const char* text;
        LineFault fault;
        const char* message;
    };
    const Case cases[] = {
        {"POINT=N51O129 W0005222", LineFault::BadPosition,
         "POINT position \"N51O129 W0005222\" not well formed"},
        {"POINT=N516000 W0010000", LineFault::BadPosition,
         "POINT position \"N516000 W0010000\" not well formed"},
        {"POINT=W0010000 N516000", LineFault::BadPosition,
         "POINT position \"W0010000 N516000\" not well formed"},
        {"POINT=N511320 W0005159 X", LineFault::UnknownField,
         "POINT line with \"X\", which is no field of it"},
        {"CIRCLE RADIUS=2.500 CENTRE=N513430", LineFault::BadPosition,
         "CIRCLE centre \"N513430\" not well formed"},
        {"CIRCLE RADIUS=2.500", LineFault::MissingField, "CIRCLE line without its CENTRE="},
        {"CIRCLE RADIUS=      CENTRE=N520000 W0020000", LineFault::BadRadius,
         "CIRCLE line without a value after RADIUS="},
        {"ANTI-CLOCKWISE RADIUS=2.0x0 CENTRE=N513000 W0003000 TO=N513000 W0000000",
         LineFault::BadRadius, "ANTI-CLOCKWISE radius \"2.0x0\" not a positive number"},
        {"CLOCKWISE RADIUS=2 CENTER=N513000 W0003000 TO=N513000 W0000000", LineFault::UnknownField,
         "CLOCKWISE line with \"CENTER\", which is no field of it"},
        {"ANTICLOCKWISE RADIUS=2 CENTRE=N513000 W0003000 TO=N513000 W0000000",
         LineFault::BadKeyword, "\"ANTICLOCKWISE\" is not ANTI-CLOCKWISE"},
        {"BASE 1000ALT", LineFault::NoEquals, "BASE line without \"=\""},
        {"BASE=1O00ALT", LineFault::BadHeight,
         "BASE \"1O00ALT\" is not a height (SFC, 2500ALT, 1500AGL, FL65, UNL)"},
        {"TOPS=2500FT", LineFault::BadHeight,
         "TOPS \"2500FT\" is not a height (SFC, 2500ALT, 1500AGL, FL65, UNL)"},
        {"CLASS=K", LineFault::BadClass, "class \"K\" is not one of A-G and X"},
        {"CLASS=d", LineFault::BadClass, "class \"d\" is not one of A-G and X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Line line = readLine(c.text);
        EXPECT_EQ(line.fault, c.fault);
        EXPECT_EQ(describeFault(line), c.message);
    }
}

TEST(TnpLine, PositionsReadOnlyWhenEveryDigitIsInItsPlace) {
    struct Case {
        const char* latitude;
        const char* longitude;
        bool reads;
    };
    const Case cases[] = {
        {"N513000", "W0010000", true},  {"S900000", "E1800000", true},
        {"n513000", "W0010000", false},  // the hemisphere in capitals only
        {"E513000", "W0010000", false},  // a longitude letter on a latitude
        {"N513060", "W0010000", false},  // 60 seconds
        {"N51300", "W0010000", false},   // a digit short
        {"N51 000", "W0010000", false},  // a blank for a digit
        {"N900001", "W0010000", false},  // beyond the pole
        {"N513000", "W1810000", false},  // beyond 180 degrees
        {"N513000", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude);
        Position position;
        EXPECT_EQ(readPosition(c.latitude, c.longitude, position), c.reads);
    }
}

// What the record reader hands on: the lines a TNP writer writes, and the records it judged.
struct ReadOut : RecordSink {
    LineCollector written;
    TnpWriter writer{written};
    std::vector<std::string> leftOut;  // "NAME:LINE: fault" of each fault of a left-out record
    std::vector<std::string> kept;
    bool headerValues = true;

    void line(const NumberedLine& line) override { writer.line(line); }
    bool readsHeaderValues() const override { return headerValues; }
    void record(const Record& record) override {
        writer.record(record);
        for (const RecordFault& fault : record.faults)
            leftOut.push_back(std::string(record.name) + ":" + std::to_string(fault.line) + ": " +
                              fault.text);
        if (!record.leftOut()) kept.emplace_back(record.name);
    }
};

ReadOut readRecords(const Lines& lines, bool headerValues = true) {
    ReadOut out;
    out.headerValues = headerValues;
    RecordReader reader(out);
    for (const std::string& line : lines) reader.emit(line);
    reader.finish();
    return out;
}

TEST(RecordReader, LeavesADamagedRecordOutWholeAndWritesEverythingElseInItsPlace) {
    const Lines input = {
        "INCLUDE=YES",                 // 1
        "TITLE=FIRST",                 // 2
        "CLASS=D",                     // 3
        "POINT=N510000 W0010000",      // 4
        "POINT=N510000 W0000000",      // 5
        "POINT=N520000 W0000000",      // 6
        "# between the records",       // 7
        "TYPE=GSEC",                   // 8: the next record's, before its TITLE
        "TITLE=DAMAGED",               // 9
        "BASE=SFC",                    // 10
        "POINT=N510000 W0010000",      // 11
        "# a note inside the record",  // 12
        "POINT=N51O000 W0000000",      // 13: a letter O for a zero
        "POINT=N520000 W0000000",      // 14
        "TITLE=LAST",                  // 15
        "CIRCLE RADIUS=1 CENTRE=N520000 W0020000",
        "END",
    };
    const ReadOut out = readRecords(input);
    EXPECT_EQ(out.leftOut,
              (Lines{"DAMAGED:13: POINT position \"N51O000 W0000000\" not well formed"}));
    EXPECT_EQ(out.kept, (Lines{"FIRST", "LAST"}));
    EXPECT_EQ(out.written.lines,
              (Lines{"INCLUDE=YES", "TITLE=FIRST", "CLASS=D", "POINT=N510000 W0010000",
                     "POINT=N510000 W0000000", "POINT=N520000 W0000000", "# between the records",
                     "TYPE=GSEC", "# a note inside the record", "TITLE=LAST",
                     "CIRCLE RADIUS=1 CENTRE=N520000 W0020000", "END"}));
}

TEST(RecordReader, EachFaultOfAShapeLeavesOnlyItsRecordOut) {
    struct Case {
        const char* what;
        Lines record;
        const char* fault;
    };
    const Case cases[] = {
        {"CIRCLE mixed with POINT lines",
         {"TITLE=MIXED", "POINT=N510000 W0010000", "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000"},
         "MIXED:3: CIRCLE mixed with other boundary lines"},
        {"an arc before any POINT",
         {"TITLE=ARC FIRST", "CLOCKWISE RADIUS=2.000 CENTRE=N513000 W0003000 TO=N513000 W0000000",
          "POINT=N510000 W0010000", "POINT=N510000 W0000000"},
         "ARC FIRST:2: arc before any POINT of the record"},
        {"a record without boundary lines",
         {"TITLE=EMPTY", "BASE=SFC"},
         "EMPTY:1: no boundary lines"},
        {"a height that does not read",
         {"TITLE=NO BASE", "BASE 1000ALT", "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000"},
         "NO BASE:2: BASE line without \"=\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = c.record;
        for (const char* line : {"TITLE=GOOD", "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000"})
            lines.emplace_back(line);
        const ReadOut out = readRecords(lines);
        EXPECT_EQ(out.leftOut, (Lines{c.fault}));
        EXPECT_EQ(out.kept, (Lines{"GOOD"}));
        EXPECT_EQ(out.written.lines,
                  (Lines{"TITLE=GOOD", "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000"}));
    }
}

// Too few points to enclose anything is told, but such a record is written as the master
// file has it: the filter's own worked example is made of records of one point.
TEST(RecordReader, APolygonOfTooFewPointsIsToldAndStillWritten) {
    struct Notes : RecordSink {
        std::vector<std::string> notes;
        bool leftOut = false;
        void line(const NumberedLine&) override {}
        void record(const Record& record) override {
            for (const RecordFault& note : record.notes) notes.push_back(note.text);
            leftOut = leftOut || record.leftOut();
        }
    } sink;
    RecordReader reader(sink);
    for (const char* line : {"TITLE=TWO POINTS", "POINT=N510000 W0010000", "POINT=N510000 W0000000",
                             "POINT=N510000 W0010000"})
        reader.emit(line);
    reader.finish();
    EXPECT_EQ(sink.notes, (Lines{"polygon of fewer than three points"}));
    EXPECT_FALSE(sink.leftOut);
}

// A header line before a TITLE sets what the records after it carry on with: one that does
// not read is never written, and every record that would take it is left out, up to a line
// that sets the value again.
// Whether or not the sink reads the header values, as a writer of TNP does not.
TEST(RecordReader, AnUnreadableHeaderLineBetweenRecordsLeavesOutTheRecordsThatTakeIt) {
    for (const bool headerValues : {true, false}) {
        SCOPED_TRACE(headerValues ? "header values read" : "no header values read");
        const ReadOut out = readRecords(
            {
                "BASE=1O00ALT",
                "TITLE=TAKES IT",
                "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000",
                "TITLE=TAKES IT TOO",
                "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000",
                "TITLE=SETS ITS OWN",
                "BASE=SFC",
                "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000",
                "TITLE=OWN BAD",
                "TOPS 2500ALT",
                "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000",
            },
            headerValues);
        const char* fault =
            ":1: BASE \"1O00ALT\" is not a height (SFC, 2500ALT, 1500AGL, FL65, UNL)";
        EXPECT_EQ(out.leftOut,
                  (Lines{std::string("TAKES IT") + fault, std::string("TAKES IT TOO") + fault,
                         "OWN BAD:10: TOPS line without \"=\""}));
        EXPECT_EQ(out.kept, (Lines{"SETS ITS OWN"}));
        EXPECT_EQ(out.written.lines, (Lines{"TITLE=SETS ITS OWN", "BASE=SFC",
                                            "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000"}));
    }
}

// The values of a record left out are not carried on: the output no longer holds them.
TEST(RecordReader, ARecordLeftOutTakesItsOwnHeaderLinesWithIt) {
    std::vector<std::string> bases;
    struct Bases : RecordSink {
        std::vector<std::string>& seen;
        explicit Bases(std::vector<std::string>& s) : seen(s) {}
        void line(const NumberedLine&) override {}
        void record(const Record& record) override {
            if (!record.leftOut()) seen.push_back(record.base->value);
        }
    } sink(bases);
    RecordReader reader(sink);
    for (const char* line :
         {"BASE=SFC", "TITLE=A", "CIRCLE RADIUS=2 CENTRE=N520000 W0020000", "TITLE=B", "BASE=FL065",
          "POINT=N5X0000 W0020000", "TITLE=C", "CIRCLE RADIUS=2 CENTRE=N520000 W0020000"})
        reader.emit(line);
    reader.finish();
    EXPECT_EQ(bases, (Lines{"SFC", "SFC"}));
}

TEST(RecordReader, BoundaryLinesOutsideAnyRecordAreLeftOutAndTold) {
    const ReadOut out = readRecords({
        "POINT=N510000 W0010000",
        "POINT=N510000 W0000000",
        "INCLUDE=YES",
        "TITLE=GOOD",
        "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000",
        "INCLUDE=NO",
        "CIRCLE RADIUS=2.000 CENTRE=N520000 W0010000",
    });
    EXPECT_EQ(out.leftOut, (Lines{":1: POINT line outside any record: no TITLE line before it",
                                  ":7: CIRCLE line outside any record: no TITLE line before it"}));
    EXPECT_EQ(out.written.lines,
              (Lines{"INCLUDE=YES", "TITLE=GOOD", "CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000",
                     "INCLUDE=NO"}));
}

// Read from a master file itself, the records know the group their tags put them in and the
// heading above them.
TEST(RecordReader, RecordsOfAMasterFileKnowTheirGroupAndHeading) {
    struct Groups : RecordSink {
        std::vector<std::pair<TagGroup, std::string>> seen;
        void line(const NumberedLine&) override {}
        void record(const Record& record) override {
            seen.emplace_back(record.group, std::string(record.heading));
        }
    } groups;
    RecordReader reader(groups, {.tagsInLines = true});
    for (const char* line :
         {"#FILTERTAG TITLEL Class G aerodrome traffic zones", "#FILTERTAG ATZS",
          "#FILTERTAG LIMIT 00000 N530000 N515000", "TITLE=AN ATZ",
          "CIRCLE RADIUS=2 CENTRE=N520000 W0020000", "#FILTERTAG Feathers", "INCLUDE=NO",
          "TITLE=ITS FEATHER", "CIRCLE RADIUS=2 CENTRE=N520000 W0020000",
          "#FILTERTAG LIMIT 00000 N530000 N515000", "TITLE=NEXT ATZ",
          "CIRCLE RADIUS=2 CENTRE=N520000 W0020000", "#FILTERTAG ATZE", "TITLE=AFTER",
          "CIRCLE RADIUS=2 CENTRE=N520000 W0020000"})
        reader.emit(line);
    reader.finish();
    const std::string heading = "Class G aerodrome traffic zones";
    EXPECT_EQ(groups.seen,
              (std::vector<std::pair<TagGroup, std::string>>{{TagGroup::ClassGATZs, heading},
                                                             {TagGroup::Feathers, heading},
                                                             {TagGroup::ClassGATZs, heading},
                                                             {TagGroup::None, heading}}));
}

// An output file takes a record whose lines the reader holds in one piece in one copy, and one
// spread over its blocks line by line: either way, the bytes are those of the lines one by one.
TEST(RecordReader, AnOutputFileGetsEveryKeptLineWhateverTheRecordsLength) {
    Lines input = {"INCLUDE=YES"};
    auto addRecord = [&input](const std::string& name, int points, const char* last) {
        input.push_back("TITLE=" + name);
        input.push_back("BASE=SFC");
        for (int i = 0; i < points; ++i) {
            char point[32];
            std::snprintf(point, sizeof point, "POINT=N51%02d%02d W0010000", i / 60 % 60, i % 60);
            input.push_back(point);
        }
        input.push_back(last);
        input.push_back("# after " + name);
    };
    // Longer than a block of the reader's, kept and left out, among short ones that fill
    // blocks up to their ends.
    for (int i = 0; i < 400; ++i) addRecord("SHORT " + std::to_string(i), 3 + i % 7, "# end");
    addRecord("LONG", 5000, "POINT=N520000 W0000000");
    addRecord("LONG DAMAGED", 5000, "POINT=N52O000 W0000000");
    for (int i = 0; i < 400; ++i) addRecord("LATER " + std::to_string(i), 3 + i % 5, "# end");

    const ReadOut lines = readRecords(input);
    testing::ScratchFolder scratch;
    const std::filesystem::path file = scratch / "out.sua";
    {
        TextWriter output(file);
        TnpWriter writer(output);
        RecordReader reader(writer);
        for (const std::string& line : input) reader.emit(line);
        reader.finish();
        output.commit();
    }
    EXPECT_EQ(lines.leftOut.size(), 1u);
    EXPECT_EQ(testing::readBytes(file), testing::crlf(lines.written.lines));
}

}  // namespace
}  // namespace kestrove::tnp
