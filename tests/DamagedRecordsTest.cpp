// A master file with a damaged record, as a new user met them: one typing slip in a
// coordinate, a circle's centre without its longitude, a height without its "=". Every format
// is written without that record and tells so, and what is written reads whole; a master laid
// out as other sources lay TNP out gives the same airspaces as the sample.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/TextFile.h"
#include "map/OpenAirReader.h"
#include "map/TnpReader.h"
#include "model/OutputFormats.h"
#include "run/MapRun.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"
#include "tnp/RecordReader.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path kSample = fs::path(KESTROVE_DATA) / "KestroveDataSource.sua";

Lines sampleLines() {
    return splitCrlf(readBytes(kSample));
}

// The sample with one line replaced, as its number names it.
Lines sampleWith(std::size_t number, const std::string& line) {
    Lines lines = sampleLines();
    lines.at(number - 1) = line;
    return lines;
}

// What a glide computer loads from an output file: the airspaces, and whether any record
// failed to read. The TNP formats through the record reader, OpenAir through its reader.
ReadAirspaces readOutput(const fs::path& file, const OutputFormatEntry& format) {
    TextReader input(file);
    if (format.isOpenAir()) {
        OpenAirReader reader;
        std::string_view line;
        while (input.next(line)) reader.emit(line);
        reader.finish();
        return reader.take();
    }
    TnpReader map;
    tnp::RecordReader reader(map);
    std::string_view line;
    while (input.next(line)) reader.emit(line);
    reader.finish();
    return map.take();
}

std::vector<std::string> names(const ReadAirspaces& read) {
    std::vector<std::string> all;
    for (const Airspace& airspace : read.airspaces) all.push_back(airspace.name);
    return all;
}

struct Damage {
    const char* what;
    std::size_t line;
    const char* replacement;
    const char* record;
    const char* message;  // after "KestroveDataSource.sua:LINE: error: "
    bool marked;          // a position of the record reads: the map marks where it lies
};

const Damage kDamages[] = {
    {"a letter O for a zero in a coordinate", 18, "POINT=N51O129 W0005222", "HAVERLEY CTR",
     "POINT position \"N51O129 W0005222\" not well formed in the record \"HAVERLEY CTR\"", true},
    {"a circle's centre without its longitude", 38, "CIRCLE RADIUS=2.500 CENTRE=N513430",
     "KINGSMERE CTR", "CIRCLE centre \"N513430\" not well formed in the record \"KINGSMERE CTR\"",
     false},
    {"a height without its equals sign", 16, "TOPS 2500ALT", "HAVERLEY CTR",
     "TOPS line without \"=\" in the record \"HAVERLEY CTR\"", true},
};

TEST(DamagedRecords, EveryFormatIsWrittenWithoutTheRecordAndSaysSoWithExitThree) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        for (const OutputFormatEntry& format : kOutputFormats) {
            SCOPED_TRACE(format.Name);
            ScratchFolder scratch;
            const fs::path work = scratch / "work";
            fs::create_directory(work);
            writeBytes(work / "KestroveDataSource.sua",
                       crlf(sampleWith(damage.line, damage.replacement)));
            const fs::path output = work / "out";
            const CliResult run =
                runCli("-C '" + work.string() + "' -f " + std::to_string(format.Id) + " -o '" +
                           output.string() + "'",
                       scratch.path());
            EXPECT_EQ(run.status, 3) << run.err;
            const std::string named = (work / "KestroveDataSource.sua").string() + ":" +
                                      std::to_string(damage.line) + ": error: " + damage.message;
            EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("was written without 1 record"), std::string::npos) << run.err;

            // A glide computer loads the rest whole, and the damaged record is not among it.
            const ReadAirspaces read = readOutput(output, format);
            EXPECT_TRUE(read.faults.empty()) << read.faults.front().text;
            const std::vector<std::string> loaded = names(read);
            EXPECT_EQ(std::count(loaded.begin(), loaded.end(), damage.record), 0);
            EXPECT_FALSE(readBytes(output).find(damage.replacement) != std::string::npos);

            // The map leaves out and counts the same record.
            const CliResult map =
                runCli("-C '" + work.string() + "' -f " + std::to_string(format.Id) + " --map '" +
                           (scratch / "map.svg").string() + "'",
                       scratch.path());
            EXPECT_EQ(map.status, 0) << map.err;
            EXPECT_NE(map.out.find("; 1 left out as unreadable"), std::string::npos) << map.out;
            // Marked where its first point lies, with its name and its fault, when one reads.
            const std::string svg = readBytes(scratch / "map.svg");
            const std::string mark =
                std::string("<g class=\"left-out\" data-name=\"") + damage.record +
                "\" data-line=\"" + std::to_string(damage.line) + "\"><title>" + damage.record +
                ": left out as unreadable, line " + std::to_string(damage.line) + ": ";
            EXPECT_EQ(svg.find(mark) != std::string::npos, damage.marked) << mark;
            EXPECT_EQ(svg.find(">Left out as unreadable (1)<") != std::string::npos, damage.marked);
        }
    }
}

// The mark stands at the record's first position that reads, and the window's picture holds it.
TEST(DamagedRecords, TheMapMarksWhereTheRecordLies) {
    ScratchFolder folder;
    writeBytes(folder / "KestroveDataSource.sua", crlf(sampleWith(18, "POINT=N51O129 W0005222")));
    SelectionModel model;
    RecordingDialogs dialogs;
    ASSERT_TRUE(LoadChoices(model, folder.path(), dialogs));
    const Scene scene = BuildMapScene(model, folder.path());
    EXPECT_EQ(scene.leftOut, 1u);
    ASSERT_EQ(scene.marks.size(), 1u);
    const LeftOutMark& mark = scene.marks.front();
    EXPECT_EQ(mark.name, "HAVERLEY CTR");
    EXPECT_EQ(mark.line, 18u);
    // Line 18, its first point, does not read; line 19's arc is about N510900 W0004800.
    const MapPoint first = project({51 + 9 / 60.0, -48 / 60.0});
    EXPECT_NEAR(mark.position.x, first.x, 0.01);
    EXPECT_NEAR(mark.position.y, first.y, 0.01);
    EXPECT_EQ(leftOutText(mark),
              "HAVERLEY CTR: left out as unreadable, line 18: POINT position \"N51O129 "
              "W0005222\" not well formed");
}

// Fields a blank or two apart, keywords in any case, the fields of a curve in another order:
// TNP as other sources write it.
Lines respacedSample() {
    Lines lines = sampleLines();
    const std::regex boundary("^(POINT|CIRCLE|CLOCKWISE|ANTI-CLOCKWISE)");
    for (std::string& line : lines) {
        if (!std::regex_search(line, boundary)) continue;
        line = std::regex_replace(line, std::regex(" "), "  ");
        line = std::regex_replace(line, std::regex("RADIUS="), "radius = ");
        line = std::regex_replace(line, std::regex("CENTRE="), "Centre= ");
        line = std::regex_replace(line, std::regex("POINT="), "POINT = ");
    }
    return lines;
}

TEST(DamagedRecords, ARespacedSampleGivesTheSampleInEveryFormat) {
    ScratchFolder scratch;
    const fs::path sample = scratch / "sample", respaced = scratch / "respaced";
    fs::create_directory(sample);
    fs::create_directory(respaced);
    fs::copy_file(kSample, sample / "KestroveDataSource.sua");
    writeBytes(respaced / "KestroveDataSource.sua", crlf(respacedSample()));
    for (const OutputFormatEntry& format : kOutputFormats) {
        SCOPED_TRACE(format.Name);
        for (const fs::path& folder : {sample, respaced}) {
            const CliResult run =
                runCli("-C '" + folder.string() + "' -f " + std::to_string(format.Id) + " -o '" +
                           (folder / "out").string() + "'",
                       scratch.path());
            EXPECT_EQ(run.status, 0) << run.err;
        }
        const ReadAirspaces expected = readOutput(sample / "out", format);
        const ReadAirspaces read = readOutput(respaced / "out", format);
        EXPECT_TRUE(read.faults.empty());
        ASSERT_EQ(names(read), names(expected));
        for (std::size_t i = 0; i < read.airspaces.size(); ++i) {
            const Airspace &a = read.airspaces[i], &b = expected.airspaces[i];
            EXPECT_EQ(a.code, b.code) << a.name;
            EXPECT_EQ(a.base, b.base) << a.name;
            EXPECT_EQ(a.top, b.top) << a.name;
            ASSERT_EQ(a.outline.size(), b.outline.size()) << a.name;
            for (std::size_t k = 0; k < a.outline.size(); ++k)
                EXPECT_LT(distanceMetres(a.outline[k], b.outline[k]), 1.0) << a.name;
        }
        // The converter writes what the fields hold: the OpenAir is the sample's to the byte.
        if (format.isOpenAir()) {
            EXPECT_TRUE(sameBytes(readBytes(sample / "out"), readBytes(respaced / "out")));
        }
    }
}

// The window's message names each record in the check's words, ten at most.
TEST(DamagedRecords, TheMessageNamesTenRecordsThenCountsTheRest) {
    ScratchFolder folder;
    Lines master = {"*UK_1226.sua"};
    for (int i = 1; i <= 12; ++i) {
        master.push_back("TITLE=BROKEN " + std::to_string(i));
        master.push_back("POINT=N51X000 W0010000");
    }
    master.push_back("END");
    writeBytes(folder / "KestroveDataSource.sua", crlf(master));
    SelectionModel model;
    RecordingDialogs dialogs;
    ASSERT_TRUE(LoadChoices(model, folder.path(), dialogs));
    dialogs.saveAnswers.push_back(folder / "out.sua");
    RunReport report;
    EXPECT_EQ(DoIt(model, folder.path(), dialogs, {.report = &report}), RunResult::Written);
    EXPECT_EQ(report.leftOut, 12u);
    EXPECT_EQ(report.airspaces, 0u);
    const std::string& message = dialogs.calls.back();
    EXPECT_NE(message.find("out.sua was written without 12 records of the master file"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("KestroveDataSource.sua:3: error: POINT position \"N51X000 W0010000\" "
                           "not well formed in the record \"BROKEN 1\""),
              std::string::npos);
    EXPECT_NE(message.find("in the record \"BROKEN 10\"\r"), std::string::npos);
    EXPECT_EQ(message.find("BROKEN 11"), std::string::npos);
    EXPECT_TRUE(message.ends_with("\rand 2 more")) << message;
}

}  // namespace
}  // namespace kestrove::testing
