// The map of a run: the bundled sample drawn from every format agrees with itself, the
// batch front end writes the picture and nothing else, and the colours follow the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "CliSupport.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/LineSink.h"
#include "map/Geodesy.h"
#include "map/SvgPainter.h"
#include "model/OutputFormats.h"
#include "openair/OpenAirTables.h"
#include "run/MapRun.h"
#include "run/StartUp.h"

namespace kestrove::testing {
namespace {

// A working folder with the bundled sample and, when the set has one, its settings.
struct SampleFolder {
    ScratchFolder folder;
    explicit SampleFolder(const std::string& set = "") {
        std::filesystem::copy_file(std::filesystem::path(KESTROVE_DATA) / "KestroveDataSource.sua",
                                   folder / "KestroveDataSource.sua");
        if (!set.empty())
            std::filesystem::copy_file(fixturePath(set) / "Kestrove.ini", folder / "Kestrove.ini");
    }
    SelectionModel load() const {
        SelectionModel model;
        RecordingDialogs dialogs;
        EXPECT_TRUE(LoadChoices(model, folder.path(), dialogs));
        return model;
    }
    Scene map(int format) const {
        SelectionModel model = load();
        model.options.OutputFormat = format;
        return BuildMapScene(model, folder.path());
    }
};

// Every vertex of one outline within that distance of a vertex of the other, in metres of the
// projection (within a thousandth of metres on the ground over the UK).
double farthestApart(const std::vector<MapPoint>& a, const std::vector<MapPoint>& b) {
    double worst = 0;
    for (const MapPoint& p : a) {
        double nearest = 1e12;
        for (const MapPoint& q : b) nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y));
        worst = std::max(worst, nearest);
    }
    return worst;
}

TEST(MapRun, TheSampleFromTnpAndFromOpenAirGivesTheSameAirspaces) {
    for (const char* set : {"", "sample-chosen"}) {
        SCOPED_TRACE(*set ? set : "defaults");
        SampleFolder sample(set);
        const Scene tnp = sample.map(0);
        const Scene openAir = sample.map(3);
        EXPECT_EQ(tnp.leftOut, 0u);
        EXPECT_EQ(openAir.leftOut, 0u);
        ASSERT_GT(tnp.airspaces.size(), 40u);
        ASSERT_EQ(tnp.airspaces.size(), openAir.airspaces.size());
        for (std::size_t i = 0; i < tnp.airspaces.size(); ++i) {
            const Airspace& a = tnp.airspaces[i].airspace;
            const Airspace& b = openAir.airspaces[i].airspace;
            SCOPED_TRACE(a.name);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.code, b.code);
            EXPECT_EQ(a.base, b.base);
            EXPECT_EQ(a.top, b.top);
            const auto& outline = tnp.airspaces[i].outline;
            const auto& other = openAir.airspaces[i].outline;
            ASSERT_FALSE(outline.empty());
            EXPECT_LT(farthestApart(outline, other), 100.0);
            EXPECT_LT(farthestApart(other, outline), 100.0);
            EXPECT_EQ(tnp.airspaces[i].style, openAir.airspaces[i].style);
        }
        EXPECT_EQ(tnp.countLine, openAir.countLine);
    }
}

TEST(MapRun, OptionsChangeWhatTheMapHoldsAsTheyChangeTheOutput) {
    SampleFolder sample;
    SelectionModel model = sample.load();
    const std::size_t plain = BuildMapScene(model, sample.folder.path()).airspaces.size();
    // Two wave boxes with their edges, and the home club marked.
    model.waveBoxes[0].Enabled = model.waveBoxes[0].Boundaries = true;
    model.options.HomeClubIndex = 3;
    Scene scene = BuildMapScene(model, sample.folder.path());
    EXPECT_EQ(scene.airspaces.size(), plain + 3);
    std::multiset<AirspaceStyle> styles;
    for (const MapAirspace& a : scene.airspaces) styles.insert(a.style);
    EXPECT_EQ(styles.count(AirspaceStyle::WaveBox), 3u);
    EXPECT_EQ(styles.count(AirspaceStyle::HomeClub), 1u);
    ASSERT_TRUE(scene.home);
    EXPECT_EQ(scene.home->name, "Wyvern Downs GC");
    // The band follows the latitude limits: north of 56 is gone.
    model.options.OmitNorthIndex = 3;
    scene = BuildMapScene(model, sample.folder.path());
    EXPECT_EQ(scene.band.north.latitude, 56);
    EXPECT_EQ(scene.band.south.latitude, 50);
    // Every airspace starts south of 57.5 N: on the projection the parallel stands highest at
    // the western edge of the UK, 6 degrees from the central meridian.
    const double north = project({57.5, -8}).y;
    for (const MapAirspace& a : scene.airspaces)
        EXPECT_LT(a.bounds.bottom, north) << a.airspace.name;
    // A list state is taken as OK takes it, without OK: the first LoA's sectors.
    model.loaList.setChecked(0, true);
    scene = BuildMapScene(model, sample.folder.path());
    EXPECT_EQ(
        std::count_if(scene.airspaces.begin(), scene.airspaces.end(),
                      [](const MapAirspace& a) { return a.style == AirspaceStyle::LoASector; }),
        3);
}

TEST(MapRun, ColoursComeFromTheColourFileOnlyForOpenAirWithColour) {
    SampleFolder sample;
    writeBytes(sample.folder / "OAColours.ini", crlf({"*", "AC D", "SP 0,1,10,20,30", "*"}));
    auto colourOfClassD = [&](int format) {
        for (const MapAirspace& a : sample.map(format).airspaces)
            if (a.airspace.code == "D") return a.colour;
        ADD_FAILURE() << "no class D";
        return Colour{};
    };
    EXPECT_EQ(colourOfClassD(4), (Colour{10, 20, 30}));
    EXPECT_EQ(colourOfClassD(3), classColour("D", {}));
    EXPECT_EQ(colourOfClassD(0), classColour("D", {}));
}

// The default colour file gives Class A, Prohibited, Restricted and Danger one red: the map
// keeps its own colours for what the pilot has not changed, and the pilot's one change.
TEST(MapRun, TheDefaultColourFileLeavesTheClassesApart) {
    SampleFolder sample;
    std::vector<std::string> lines(DefaultColourLines.begin(), DefaultColourLines.end());
    const auto classA = std::find(lines.begin(), lines.end(), "AC A");
    ASSERT_NE(classA, lines.end());
    *(classA + 2) = "SP 0,2,10,20,30";
    writeBytes(sample.folder / "OAColours.ini", crlf(lines));
    std::map<std::string, Colour> shown;
    for (const MapAirspace& a : sample.map(4).airspaces) shown[a.airspace.code] = a.colour;
    EXPECT_EQ(shown["A"], (Colour{10, 20, 30}));
    for (const char* code : {"P", "R", "Q", "D"})
        EXPECT_EQ(shown[code], classColour(code, {})) << code;
}

// Glide Navigator files comment their class lines out: every airspace reads as Class X, and
// the legend says why; no other class carries a note.
TEST(MapRun, TheLegendSaysWhyAGlideNavigatorFileShowsClassX) {
    SampleFolder sample;
    for (int format : {0, 1}) {
        for (const LegendEntry& entry : sample.map(format).legend) {
            if (format == 1 && entry.label == "Class X") {
                EXPECT_NE(entry.note.find("Glide Navigator"), std::string::npos) << entry.note;
            } else {
                EXPECT_EQ(entry.note, "") << entry.label << " in format " << format;
            }
        }
    }
    const std::vector<LegendEntry> legend = sample.map(1).legend;
    EXPECT_TRUE(std::any_of(legend.begin(), legend.end(),
                            [](const LegendEntry& e) { return e.label == "Class X"; }));
}

// The map of OpenAir with class and type draws what that file holds: the same airspaces with
// the same styles, a danger area by its type, the limits as the file writes them.
TEST(MapRun, OpenAirWithClassAndTypeDrawsTheSameAirspacesByItsClasses) {
    SampleFolder sample("sample-chosen");
    const Scene openAir = sample.map(3);
    const Scene typed = sample.map(5);
    EXPECT_EQ(typed.leftOut, 0u);
    ASSERT_EQ(typed.airspaces.size(), openAir.airspaces.size());
    for (std::size_t i = 0; i < typed.airspaces.size(); ++i) {
        const Airspace& a = openAir.airspaces[i].airspace;
        const Airspace& b = typed.airspaces[i].airspace;
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_LT(farthestApart(openAir.airspaces[i].outline, typed.airspaces[i].outline), 1.0);
        EXPECT_EQ(openAir.airspaces[i].style, typed.airspaces[i].style);
        EXPECT_TRUE(b.baseLimit && b.topLimit);
        if (a.name == "D323 SALTHOLME RANGE") {
            EXPECT_EQ(b.code, "Q");
            EXPECT_EQ(b.className, "UNC");
            EXPECT_EQ(b.top, "FL230");
        }
    }
}

// Nothing is created: no mapping or colour file for the OpenAir formats, no settings.
TEST(MapRun, NoFileIsWrittenOrCreated) {
    SampleFolder sample;
    for (const OutputFormatEntry& format : kOutputFormats) sample.map(format.Id);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sample.folder.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"KestroveDataSource.sua"});
}

// kestrove-cli paints the SVG as the airspaces come, holding none of them: the picture is the
// one painted from the window's scene, to the byte, in every format, marks and all.
TEST(MapRun, TheSvgPaintedAsTheAirspacesComeIsThePictureOfTheWholeScene) {
    SampleFolder sample("sample-chosen");
    std::vector<std::string> damaged =
        splitCrlf(readBytes(sample.folder / "KestroveDataSource.sua"));
    damaged.at(17) = "POINT=N51O129 W0005222";
    damaged.at(37) = "CIRCLE RADIUS=2.500 CENTRE=N513430";
    for (const bool damage : {false, true}) {
        if (damage) writeBytes(sample.folder / "KestroveDataSource.sua", crlf(damaged));
        for (int format = 0; format <= 4; ++format) {
            SCOPED_TRACE((damage ? "damaged, format " : "format ") + std::to_string(format));
            SelectionModel model = sample.load();
            model.options.OutputFormat = format;
            LineCollector whole, streamed;
            paintSvg(BuildMapScene(model, sample.folder.path()), whole);
            const SvgMap map(model, sample.folder.path());
            map.paint(streamed);
            EXPECT_TRUE(sameBytes(crlf(whole.lines), crlf(streamed.lines)));
            EXPECT_TRUE(map.scene().airspaces.empty());
            EXPECT_EQ(map.scene().leftOut, damage ? 2u : 0u);
            EXPECT_EQ(map.scene().markCount, damage ? 1u : 0u);
        }
    }
}

// A master file replaced between the pass that counts and the pass that paints would give a
// picture whose count line tells of other airspaces: it is not written.
TEST(MapRun, AMasterFileThatChangesWhileTheSvgIsPaintedStopsIt) {
    SampleFolder sample;
    const SvgMap map(sample.load(), sample.folder.path());
    std::vector<std::string> fewer = splitCrlf(readBytes(sample.folder / "KestroveDataSource.sua"));
    fewer.erase(fewer.begin() + 12, fewer.begin() + 22);
    writeBytes(sample.folder / "KestroveDataSource.sua", crlf(fewer));
    LineCollector svg;
    EXPECT_THROW(map.paint(svg), KestroveError);
}

TEST(MapRun, APictureNoLongerWantedStopsBeingWorkedOut) {
    SampleFolder sample;
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(BuildMapScene(sample.load(), sample.folder.path(), stop.get_token()), MapStopped);
}

TEST(MapRun, AMissingMasterFileThrows) {
    ScratchFolder empty;
    EXPECT_THROW(BuildMapScene(SelectionModel{}, empty.path()), KestroveError);
}

TEST(CliMap, WritesThePictureAndTheCountLineAndNothingElse) {
    SampleFolder sample("sample-chosen");
    const std::string settings = readBytes(sample.folder / "Kestrove.ini");
    ScratchFolder out;
    CliResult result = runCli("-C '" + sample.folder.path().string() + "' -f OAIRC --map '" +
                                  (out / "map.svg").string() + "'",
                              out.path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    SelectionModel model = sample.load();
    model.options.OutputFormat = 4;
    EXPECT_EQ(result.out, BuildMapScene(model, sample.folder.path()).countLine + "\n");
    EXPECT_TRUE(result.out.starts_with("58 airspaces: ")) << result.out;
    const std::string svg = readBytes(out / "map.svg");
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << svg.substr(0, 80);
    std::size_t count = 0;
    for (std::size_t at = svg.find("class=\"airspace\""); at != std::string::npos;
         at = svg.find("class=\"airspace\"", at + 1))
        ++count;
    EXPECT_EQ(count, 58u);
    // Only the picture is new; the settings file is as it was.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sample.folder.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u);
    EXPECT_EQ(readBytes(sample.folder / "Kestrove.ini"), settings);
}

TEST(CliMap, AMissingMasterFileFailsWithoutAPicture) {
    ScratchFolder empty;
    CliResult result =
        runCli("-C '" + empty.path().string() + "' --map '" + (empty / "map.svg").string() + "'",
               empty.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err, "");
    EXPECT_FALSE(std::filesystem::exists(empty / "map.svg"));
}

}  // namespace
}  // namespace kestrove::testing
