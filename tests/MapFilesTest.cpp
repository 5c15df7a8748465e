// GeoJSON and KML of what a run keeps: kestrove-cli --geojson and --kml on the sample, the
// actions they refuse to share a call with, a damaged record told as a run tells it, and the
// shapes the writers give the outlines the map draws.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "base/LineSink.h"
#include "map/GeoJsonWriter.h"
#include "map/KmlWriter.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Moves on by one character after a hit, so overlapping hits count as well: aa is found twice in
// aaa. The markers searched for below cannot overlap themselves. The text must not be empty, since
// that would be found at every position.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++found;
    return found;
}

// A working folder with the sample and the settings of the reviewed chosen output.
struct SampleFolder {
    ScratchFolder folder;
    // An empty string selects the bundled sample; other text is written as the master byte for
    // byte, so the caller supplies the line ends.
    explicit SampleFolder(const std::string& master = "") {
        if (master.empty())
            fs::copy_file(fs::path(KESTROVE_DATA) / "KestroveDataSource.sua",
                          folder / "KestroveDataSource.sua");
        else
            writeBytes(folder / "KestroveDataSource.sua", master);
    }
    // The arguments are appended as they stand, so callers put quotes around their paths.
    CliResult run(const std::string& arguments) {
        return runCli("-C '" + folder.path().string() + "' " + arguments, folder.path());
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, and the tests compare the result with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(MapFiles, TheSampleGivesFiftyFeaturesAndNothingElseIsWritten) {
    SampleFolder work;
    // Both options run in the same folder, so the file list checked at the end covers both calls.
    for (const char* option : {"--geojson", "--kml"}) {
        SCOPED_TRACE(option);
        const std::string target = std::string(option) == "--kml" ? "out.kml" : "out.geojson";
        const CliResult result =
            work.run(std::string(option) + " '" + (work.folder / target).string() + "'");
        EXPECT_EQ(result.status, 0) << result.err;
        // A complete export says nothing on the error stream; the test for a damaged record shows
        // the other case.
        EXPECT_EQ(result.err, "");
        const std::string written = readBytes(work.folder / target);
        if (target == "out.geojson") {
            EXPECT_TRUE(written.starts_with("{\"type\":\"FeatureCollection\",\"features\":[\r\n"));
            // The quote and comma after Feature keep the FeatureCollection header out of the
            // count.
            EXPECT_EQ(count(written, "{\"type\":\"Feature\","), 50u);
            // Pins one record in full: the base and top split into value, unit and reference, the
            // group, and the number of the master line it came from.
            EXPECT_NE(written.find("{\"name\":\"D323 SALTHOLME RANGE\",\"class\":\"UNC\",\"type\":"
                                   "\"Q\",\"base\":{\"value\":0,\"unit\":\"ft\",\"reference\":"
                                   "\"GND\"},\"top\":{\"value\":230,\"unit\":\"FL\",\"reference\":"
                                   "\"STD\"},\"group\":\"Airspace\",\"line\":112}"),
                      std::string::npos);
        } else {
            EXPECT_EQ(count(written, "<Placemark>"), 50u);
            EXPECT_EQ(count(written, "<Folder>"), 7u);
        }
    }
    // Two runs leave just their two targets beside the master: no settings file, no default output
    // and no temporary file.
    EXPECT_EQ(work.files(), (Lines{"KestroveDataSource.sua", "out.geojson", "out.kml"}));
}

TEST(MapFiles, AnotherActionOnTheSameCallIsAUsageError) {
    SampleFolder work;
    const std::string map = " --geojson '" + (work.folder / "out.geojson").string() + "'";
    // Covers each way of asking for other work in the same call, including the second map format.
    // Every combination must end with status 2 and a message that says excludes.
    for (const char* other : {"-f 5", "-o x.txt", "--map x.svg", "--list", "--check",
                              "--save-settings", "--overwrite-mapping", "--kml x.kml"}) {
        const CliResult result = work.run(other + map);
        EXPECT_EQ(result.status, 2) << other;
        EXPECT_NE(result.err.find("excludes"), std::string::npos) << other << ": " << result.err;
    }
    // A target with the name of the settings file is refused too, but with status 1: the options
    // are well formed and it is the chosen file that is not accepted.
    const CliResult own = work.run("--kml '" + (work.folder / "Kestrove.ini").string() + "'");
    EXPECT_EQ(own.status, 1);
    // None of the refused calls may have created a file before giving up.
    EXPECT_EQ(work.files(), (Lines{"KestroveDataSource.sua"}));
}

TEST(MapFiles, ARecordThatCannotBeReadIsLeftOutAndTold) {
    Lines master = splitCrlf(readBytes(fs::path(KESTROVE_DATA) / "KestroveDataSource.sua"));
    master.at(17) = "POINT=N51O129 W0005222";  // in HAVERLEY CTR
    SampleFolder work(crlf(master));
    const CliResult result = work.run("--geojson '" + (work.folder / "out.geojson").string() + "'");
    // Status 3 tells a caller that the file was written but is incomplete, unlike 1 and 2 above,
    // where nothing is written.
    EXPECT_EQ(result.status, 3);
    EXPECT_NE(result.err.find("out.geojson was written without 1 record of the master file"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("KestroveDataSource.sua:18: error: POINT position"),
              std::string::npos);
    const std::string written = readBytes(work.folder / "out.geojson");
    // One less than the sample's fifty: the damaged record goes as a whole and the others stay.
    EXPECT_EQ(count(written, "{\"type\":\"Feature\","), 49u);
    EXPECT_EQ(written.find("HAVERLEY CTR"), std::string::npos);
}

// A clockwise outline comes out counter-clockwise and closed; one of two points is the line a
// device draws. In KML a volume from the ground is its roof extruded, one above it has walls.
TEST(MapFiles, OutlinesBecomeCounterClockwiseRingsAndVolumes) {
    // Latitude comes first here, while both output formats put longitude first. The three corners
    // run north-west, north-east, south-east, and the first is not repeated.
    const std::vector<LatLon> clockwise = {{52, -1}, {52, 0}, {51, 0}};
    const std::vector<LatLon> line = {{52, -1}, {53, -1}};
    const tnp::Height ground{tnp::HeightReference::Surface, 0};
    const tnp::Height fl65{tnp::HeightReference::FlightLevel, 65};
    const tnp::Height agl{tnp::HeightReference::Ground, 1500};
    // The outline is held by pointer, so the point lists must outlive the feature. The same object
    // is altered between the calls below, and each add has to reflect the values it holds at that
    // moment.
    MapFileFeature feature{.name = "AREA",
                           .airspaceClass = "D",
                           .type = "CTA",
                           .base = ground,
                           .top = fl65,
                           .baseText = "GND",
                           .topText = "FL65",
                           .style = "D",
                           .colour = {200, 0, 0},
                           .outline = &clockwise};
    LineCollector geojson, kml;
    GeoJsonWriter json(geojson);
    KmlWriter earth(kml, "Test");
    json.add(feature);
    earth.add(feature);
    // The KML writer gets the area three times, with its base at the ground, at 2500 ft above sea
    // level and at 1500 ft above the ground. The GeoJSON writer gets it once as an area and once
    // as a line.
    feature.base = {tnp::HeightReference::MeanSeaLevel, 2500};
    earth.add(feature);
    feature.base = agl;
    earth.add(feature);
    feature.outline = &line;
    json.add(feature);
    // Both writers are finished before their lines are read; for GeoJSON this adds the closing
    // bracket line checked below.
    json.finish();
    earth.finish();
    // A header, two features and the closing line. The check is fatal because the indexes below
    // rely on it.
    ASSERT_EQ(geojson.lines.size(), 4u);
    // The ring is the input reversed, with its first point repeated at the end: south-east,
    // north-east, north-west, south-east.
    EXPECT_NE(geojson.lines[1].find("\"coordinates\":[[[0.000000,51.000000],[0.000000,52.000000],"
                                    "[-1.000000,52.000000],[0.000000,51.000000]]]"),
              std::string::npos)
        << geojson.lines[1];
    EXPECT_NE(geojson.lines[2].find("{\"type\":\"LineString\""), std::string::npos);
    EXPECT_EQ(geojson.lines[3], "]}");
    std::string all;
    for (const std::string& text : kml.lines) all += text + "\n";
    // Each placemark is one output line, so the index here is the order of the add calls.
    const std::vector<std::string> placemarks = [&] {
        std::vector<std::string> found;
        for (const std::string& text : kml.lines)
            if (text.starts_with("<Placemark>")) found.push_back(text);
        return found;
    }();
    ASSERT_EQ(placemarks.size(), 3u);
    // From the ground: the roof at FL65 (1981 m), extruded to it.
    EXPECT_NE(placemarks[0].find("<Polygon><extrude>1</extrude><altitudeMode>absolute"),
              std::string::npos);
    EXPECT_NE(placemarks[0].find("-1.000000,52.000000,1981 "), std::string::npos);
    // From 2500 ft AMSL: floor, roof and one wall a side.
    EXPECT_EQ(count(placemarks[1], "<Polygon>"), 2u + 3u);
    // 2500 ft times 0.3048 is 762 m, the height of the floor.
    EXPECT_NE(placemarks[1].find(",762 "), std::string::npos);
    // From 1500 ft above the ground to a flight level: floor and roof, no wall between.
    EXPECT_EQ(count(placemarks[2], "<Polygon>"), 2u);
    // The floor is given above the terrain and the roof above sea level, so walls between them
    // would have no common height reference.
    EXPECT_NE(placemarks[2].find("<altitudeMode>relativeToGround"), std::string::npos);
    // KML colours begin with the opacity, so ff means a fully opaque outline. The style's id is
    // made from the feature's style text, D.
    EXPECT_NE(all.find("<Style id=\"class-D\"><LineStyle><color>ff"), std::string::npos);
}

}  // namespace
}  // namespace kestrove::testing
