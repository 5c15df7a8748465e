// OpenAir with class and type: the table of classes and types row by row, the limits with
// their references, and what the writer makes of a record (UTF-8 names, the header first).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/LineSink.h"
#include "map/OpenAirLimits.h"
#include "openair/ClassAndType.h"
#include "openair/ClassAndTypeWriter.h"
#include "tnp/LineReader.h"
#include "tnp/RecordReader.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;

// Every record of a master's body, as the record reader reads it, through a sink.
class Records : public tnp::RecordSink {
  public:
    std::vector<ClassAndType> read;
    void line(const tnp::NumberedLine&) override {}
    // The record is turned into its class and type within the call, so the test keeps the results
    // and not the record. The lines passed to line() play no part in them.
    void record(const tnp::Record& record) override { read.push_back(classAndType(record)); }
};

// The tags are fed among the other lines, as tagsInLines says. The bodies have no END line, so
// finish() is needed to tell the reader that the last record is complete.
std::vector<ClassAndType> classesAndTypes(const Lines& body) {
    Records records;
    tnp::RecordReader reader(records, {.tagsInLines = true});
    for (const std::string& line : body) reader.emit(line);
    reader.finish();
    return records.read;
}

// One record of the given TYPE, CLASS and name, after the tag lines that put it in a group.
Lines record(Lines tags, const std::string& type, const std::string& airspaceClass,
             const std::string& name) {
    Lines lines = std::move(tags);
    lines.push_back("TITLE=" + name);
    // An empty type or class leaves its line out, which is how the rows without a TYPE or CLASS
    // line are made. The microlight strip has an empty class too, but its CLASS=D comes with the
    // tag lines, before the TITLE.
    if (!type.empty()) lines.push_back("TYPE=" + type);
    if (!airspaceClass.empty()) lines.push_back("CLASS=" + airspaceClass);
    for (const char* line :
         {"BASE=SFC", "TOPS=2500ALT", "CIRCLE RADIUS=2.000 CENTRE=N513000 W0010000"})
        lines.push_back(line);
    return lines;
}

TEST(ClassAndType, EachRowOfTheTableGivesItsClassAndType) {
    struct Case {
        const char* what;
        Lines tags;
        const char* type;
        const char* airspaceClass;
        const char* name;
        const char* expectedClass;
        const char* expectedType;
    };
    // For CTA/CTR the last matching word of the name decides, even with other words after it:
    // HARROWBY CTA 2 EAST (LOA) is a CTA, and so is a name with no such word. A group can overrule
    // the TYPE line: ASHCOMBE would be a CTA but is an ATZ in the ATZ group, and TRAFFIC_INFO
    // gives TIZ alone but TIA in a radio advisory area. Danger, restricted and prohibited areas
    // lose their G and become UNC.
    const Case cases[] = {
        {"a CTR by its name", {}, "CTA/CTR", "D", "HAVERLEY CTR", "D", "CTR"},
        {"a CTA by the last such word",
         {},
         "CTA/CTR",
         "D",
         "HARROWBY CTA 2 EAST (LOA)",
         "D",
         "CTA"},
        {"a TMA, the name in lower case", {}, "CTA/CTR", "D", "westmere tma 1", "D", "TMA"},
        {"an ATZ outside the ATZ group", {}, "CTA/CTR", "G", "BRAMLEY ATZ", "G", "ATZ"},
        {"the last of two such words", {}, "CTA/CTR", "D", "KINGSMERE CTR CTA", "D", "CTA"},
        {"a CTA/CTR whose name has none of them", {}, "CTA/CTR", "A", "LOWLAND 4", "A", "CTA"},
        {"a danger area has no class", {}, "DANGER", "G", "D323 RANGE", "UNC", "Q"},
        {"restricted", {}, "RESTRICTED", "G", "R104", "UNC", "R"},
        {"prohibited", {}, "PROHIBITED", "G", "P611", "UNC", "P"},
        {"airways keep their class", {}, "AIRWAYS", "C", "AWY T219", "C", "AWY"},
        {"MATZ", {}, "MATZ", "G", "RAF THORNWICK MATZ", "G", "MATZ"},
        {"TMZ", {}, "TMZ", "G", "WESTBRIDGE TMZ", "G", "TMZ"},
        {"a training zone", {}, "TRAINING_ZONE", "G", "OXMOOR", "G", "MTA"},
        {"a traffic information zone", {}, "TRAFFIC_INFO", "G", "ALDERMOOR", "G", "TIZ"},
        {"a gliding sector", {}, "GSEC", "G", "SECTOR", "G", "GSEC"},
        {"OTHER", {}, "OTHER", "G", "MAST", "G", "NONE"},
        {"a boundary", {}, "BOUNDARY", "G", "SECTOR BOUNDARY", "G", "NONE"},
        {"UNKNOWN", {}, "UNKNOWN", "G", "TEMPORARY", "G", "NONE"},
        {"a type no TNP name begins with", {}, "WIBBLE", "G", "ODD", "G", "NONE"},
        {"no TYPE line", {}, "", "D", "UNTYPED", "D", "NONE"},
        {"class X", {}, "OTHER", "X", "EXES", "UNC", "NONE"},
        {"no CLASS line", {}, "OTHER", "", "CLASSLESS", "UNC", "NONE"},
        {"a wave box",
         {"#FILTERTAG WAVE Glen Avon", "INCLUDE=YES"},
         "OTHER",
         "G",
         "GLEN AVON",
         "G",
         "GSEC"},
        {"its boundary slices",
         {"#FILTERTAG WAVE Glen Avon", "INCLUDE=YES", "#FILTERTAG WAVEB", "INCLUDE=YES"},
         "BOUNDARY",
         "G",
         "GLEN AVON EDGE",
         "G",
         "GSEC"},
        {"the ATZ group", {"#FILTERTAG ATZS"}, "CTA/CTR", "G", "ASHCOMBE", "G", "ATZ"},
        {"a Class G ATZ lifted to D",
         {"#FILTERTAG ATZS"},
         "CTA/CTR",
         "D",
         "ASHCOMBE ATZ",
         "D",
         "ATZ"},
        {"the MATZ group", {"#FILTERTAG MATZS"}, "OTHER", "G", "RAF STUB", "G", "MATZ"},
        {"a radio advisory area",
         {"#FILTERTAG RAA Fenmoor", "INCLUDE=YES"},
         "TRAFFIC_INFO",
         "G",
         "FENMOOR",
         "G",
         "TIA"},
        {"a gliding site", {"#FILTERTAG GCATZS"}, "GSEC", "G", "Wyvern Downs GC", "G", "GSEC"},
        {"the home club", {"#FILTERTAG GCATZS"}, "OTHER", "G", "Wyvern Downs GC", "G", "GSEC"},
        {"a gas vent", {"#FILTERTAG GVSS"}, "DANGER", "G", "GAS VENT", "UNC", "Q"},
        {"an ILS feather",
         {"#FILTERTAG Feathers", "INCLUDE=YES"},
         "OTHER",
         "G",
         "FEATHER",
         "G",
         "NONE"},
        {"a microlight strip entered as D",
         {"#FILTERTAG ULTRAS", "INCLUDE=YES", "CLASS=D"},
         "OTHER",
         "",
         "MICROLIGHT SITE",
         "D",
         "NONE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ClassAndType> read =
            classesAndTypes(record(c.tags, c.type, c.airspaceClass, c.name));
        // ASSERT ends the test here on any other count, since read[0] must exist for the lines
        // below.
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].airspaceClass, c.expectedClass);
        EXPECT_EQ(read[0].type, c.expectedType);
    }
}

TEST(ClassAndType, LimitsNameOneReferenceEachAndReadBack) {
    // Several TNP spellings share one OpenAir text: SFC and GND both give GND, UNL and UNLTD both
    // give UNL. Flight levels lose leading zeros down to two digits, so FL065 becomes FL65 but
    // FL005 becomes FL05.
    const struct {
        const char* tnp;
        const char* openAir;
    } cases[] = {
        {"SFC", "GND"},
        {"GND", "GND"},
        {"2500ALT", "2500ft AMSL"},
        {"0ALT", "0ft AMSL"},
        {"FL065", "FL65"},
        {"FL195", "FL195"},
        {"FL005", "FL05"},
        {"1500AGL", "1500ft AGL"},
        {"UNL", "UNL"},
        {"UNLTD", "UNL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tnp);
        tnp::Height height;
        ASSERT_TRUE(tnp::readHeight(c.tnp, height));
        EXPECT_EQ(openAirLimit(height), c.openAir);
        // The argument type picks the direction: a Height gives text, a string_view gives an
        // optional Height. Reading back is judged by writing the result again and comparing the
        // texts.
        const std::optional<tnp::Height> back = openAirLimit(std::string_view(c.openAir));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(openAirLimit(*back), c.openAir);
    }
    // What must not be read: TNP spellings, a level or height without its number, a blank before
    // ft, and a letter among the digits. The result is then empty, not a guessed height.
    for (const char* text : {"SFC", "2500ALT", "FL", "ft AMSL", "2500 ft AMSL", "FL6S", ""})
        EXPECT_FALSE(openAirLimit(std::string_view(text)).has_value()) << text;
}

TEST(ClassAndType, TheWriterWritesTheHeaderThenEachRecordInUtf8) {
    LineCollector output;
    ClassAndTypeWriter writer(output, {.writtenBy = "Kestrove 9.9", .amendment = "1226"});
    tnp::RecordReader reader(writer, {.tagsInLines = true});
    // The reader passes lines to the writer as it goes. "# inside" comes before the first boundary
    // line and "# among" between two points, to show where each comment lands. BROKEN has a letter
    // O among the digits of its position.
    for (const char* line :
         {"# Caf\xe9s #1", "TITLE=CAF\xc9 CTR", "TYPE=CTA/CTR", "CLASS=D", "# inside", "BASE=SFC",
          "POINT=N513000 W0010000", "# among", "POINT=N513000 W0000000",
          "CLOCKWISE RADIUS=2.000 CENTRE=N513000 W0003000 TO=N513000 W0010000", "TITLE=NO HEIGHTS",
          "TYPE=DANGER", "CIRCLE RADIUS=1.5 CENTRE=N520000 E0010000", "TITLE=BROKEN",
          "POINT=N5130O0 W0010000", "END"})
        reader.emit(line);
    reader.finish();
    // The comment inside the record comes out ahead of its AC line, because the record's head is
    // written after it, while the one among the points keeps its place. The second # of the first
    // comment becomes * as well. The arc's DB line takes its start from the point before and its
    // end from TO=.
    const Lines expected = {
        "*VERSION: 2.0",
        "*WRITTEN_BY: Kestrove 9.9",
        "*Master file amendment: 1226",
        "* Caf\xc3\xa9s *1",
        "* inside",
        "AC D",
        "AY CTR",
        "AN CAF\xc3\x89 CTR",
        "AL GND",
        // No TOPS line yet: the widest reading.
        "AH UNL",
        "DP 51:30:00 N 001:00:00 W",
        "* among",
        "DP 51:30:00 N 000:00:00 W",
        "V D=+",
        "V X=51:30:00 N 000:30:00 W",
        "DB 51:30:00 N 000:00:00 W, 51:30:00 N 001:00:00 W",
        "AC UNC",
        "AY Q",
        "AN NO HEIGHTS",
        "AL GND",
        "AH UNL",
        "V X=52:00:00 N 001:00:00 E",
        "DC 1.5",
    };
    // Comparing the whole list also shows what is left out: nothing is written for BROKEN or for
    // the END line.
    EXPECT_EQ(output.lines, expected);
}

}  // namespace
}  // namespace kestrove::testing
