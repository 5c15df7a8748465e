// The window's map drawn no finer than its pixels: the hard cases draw in time at every zoom,
// an outline draws no more vertices than its pixels can show, what is smaller than a pixel or
// drawn already is left out, and a drawing no longer wanted gives up.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <optional>
#include <random>

#include "TestSupport.h"
#include "map/Geodesy.h"
#include "run/MapRun.h"
#include "ui/MapPainter.h"
#include "ui/MapView.h"

namespace kestrove::testing {
namespace {

const QSize kView(1000, 800);

Airspace through(std::vector<LatLon> points, const std::string& code = "Q") {
    Airspace airspace;
    airspace.name = "TEST";
    airspace.code = code;
    airspace.outline = std::move(points);
    return airspace;
}

std::shared_ptr<const Scene> sceneOf(std::vector<Airspace> airspaces) {
    SceneBuilder builder;
    for (Airspace& airspace : airspaces) builder.add(std::move(airspace));
    return std::make_shared<const Scene>(builder.finish({}));
}

// Not std::mt19937: the static Qt for Windows has that engine's refill inlined with its own
// assumptions about registers, and a copy of it made here can take its place at the link, so
// that Qt's random generator writes through a register the copy changed.
using Random = std::minstd_rand;

// One record of points strewn over the UK: its edges cross each other everywhere.
std::shared_ptr<const Scene> crossing(int points) {
    Random random(1);
    std::uniform_real_distribution<double> latitude(50, 58), longitude(-6, 2);
    std::vector<LatLon> outline;
    for (int i = 0; i < points; ++i) outline.push_back({latitude(random), longitude(random)});
    return sceneOf({through(outline)});
}

// Triangles tens of kilometres wide on top of each other over the Midlands.
std::shared_ptr<const Scene> triangles(int count) {
    Random random(2);
    std::uniform_real_distribution<double> latitude(52, 54), longitude(-3, -1), size(0.2, 0.8);
    std::vector<Airspace> airspaces;
    for (int i = 0; i < count; ++i) {
        const LatLon corner{latitude(random), longitude(random)};
        airspaces.push_back(through({corner,
                                     {corner.latitude + size(random), corner.longitude},
                                     {corner.latitude, corner.longitude + size(random)}}));
    }
    return sceneOf(std::move(airspaces));
}

// The sample's body that many times over, as a master file of repeats, drawn as the run
// reads it.
std::shared_ptr<const Scene> repeatedSample(int copies) {
    const std::vector<std::string> sample =
        splitCrlf(readBytes(std::filesystem::path(KESTROVE_DATA) / "KestroveDataSource.sua"));
    std::vector<std::string> master{sample.front()};
    for (int copy = 0; copy < copies; ++copy)
        master.insert(master.end(), sample.begin() + 1, sample.end() - 1);
    master.push_back("END");
    ScratchFolder folder;
    writeBytes(folder / "KestroveDataSource.sua", crlf(master));
    return std::make_shared<const Scene>(BuildMapScene(SelectionModel{}, folder.path()));
}

// The view of the whole scene, closer by zoom, about its middle or the place given.
QTransform looking(const Scene& scene, double zoom, std::optional<LatLon> at = std::nullopt) {
    const MapBox& e = scene.extent;
    const double metresPerPixel =
        std::max(e.width() / kView.width(), e.height() / kView.height()) / zoom;
    const MapPoint middle =
        at ? project(*at) : MapPoint{(e.left + e.right) / 2, (e.bottom + e.top) / 2};
    const double s = 1 / metresPerPixel;
    return QTransform(s, 0, 0, -s, kView.width() / 2.0 - middle.x * s,
                      kView.height() / 2.0 + middle.y * s);
}

struct Drawing {
    bool finished = false;
    double milliseconds = 0;
    DrawnCounts counts;
    QImage image;
};

Drawing draw(const Scene& scene, const QTransform& toWidget, int highlighted = -1,
             std::stop_token stop = {}) {
    Drawing drawing;
    drawing.image = QImage(kView, QImage::Format_ARGB32_Premultiplied);
    const ScenePaths paths = pathsOf(scene);
    QPainter painter(&drawing.image);
    QElapsedTimer timer;
    timer.start();
    drawing.finished =
        paintScene(painter, scene, paths, toWidget, kView, highlighted, stop, &drawing.counts);
    drawing.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return drawing;
}

std::size_t verticesOf(const Scene& scene, const std::vector<std::size_t>& which) {
    std::size_t vertices = 0;
    for (std::size_t i : which) vertices += scene.airspaces[i].outline.size();
    return vertices;
}

// Each of these took 3 to more than 20 seconds a drawing; the window's own bound is a second,
// and a busy machine of two cores may take three times as long as a quiet one.
TEST(MapDrawing, EveryHardCaseDrawsInTimeAtEveryZoom) {
#ifdef KESTROVE_ASAN
    // AddressSanitizer slows the project's code several times over, though not Qt's.
    constexpr double kGenerousMilliseconds = 12000;
#elif defined(_WIN32)
    // The Windows build is tested under Wine, where the slowest of these takes 1.3 to 1.9 s
    // against 0.4 to 0.6 s for the Linux build on the same machine; a machine that is busy
    // for a while takes up to twice as long again. The drawings this test was written for, 3 s
    // and more on Linux, would take about 9 s and more there.
    constexpr double kGenerousMilliseconds = 6000;
#else
    constexpr double kGenerousMilliseconds = 3000;
#endif
    const struct {
        const char* what;
        std::shared_ptr<const Scene> scene;
    } cases[] = {
        {"one record of 3,000 crossing points", crossing(3000)},
        {"one record of 10,000 crossing points", crossing(10000)},
        {"12,500 triangles on top of each other", triangles(12500)},
        {"the sample 300 times over", repeatedSample(300)},
    };
    for (const auto& c : cases) {
        const Scene& scene = *c.scene;
        // An airspace drawn exactly as one before it adds nothing: the repeats are drawn once.
        const std::size_t distinctVertices = verticesOf(scene, scene.distinct);
        for (double zoom : {1.0, 4.0, 16.0, 64.0, 256.0, 4096.0}) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(zoom) + " times closer");
            const Drawing drawing = draw(scene, looking(scene, zoom));
            ASSERT_TRUE(drawing.finished);
            // Cut to the view, an outline gains a vertex where it leaves the view and one
            // where it comes back.
            EXPECT_LE(drawing.counts.vertices, 2 * distinctVertices + 8 * scene.distinct.size());
            EXPECT_LT(drawing.milliseconds, kGenerousMilliseconds);
        }
    }
    EXPECT_LT(cases[3].scene->distinct.size() * 100, cases[3].scene->airspaces.size());
}

// 100,000 points on a circle 5 km across: at the scale of the UK a few pixels, and so few
// vertices; closer, it has them all again.
TEST(MapDrawing, AnOutlineDrawsNoMoreVerticesThanItsPixelsCanShow) {
    std::vector<LatLon> fine;
    for (int i = 0; i < 100000; ++i)
        fine.push_back(destination({52.5, -1.5}, 360.0 * i / 100000, 2500));
    std::vector<Airspace> airspaces{through(fine)};
    // Something far off, so that the fitted view shows the whole UK.
    airspaces.push_back(through({{50, -6}, {50, -5.9}, {50.1, -6}}));
    airspaces.push_back(through({{58, 1.9}, {58, 2}, {58.1, 2}}));
    const auto scene = sceneOf(std::move(airspaces));
    const double metresPerPixel = 1 / looking(*scene, 1).m11();
    const double perimeterPixels = 2 * 3.1416 * 2500 / metresPerPixel;
    const Drawing fitted = draw(*scene, looking(*scene, 1));
    EXPECT_LE(fitted.counts.vertices, 6 + static_cast<std::size_t>(2 * perimeterPixels + 2));
    EXPECT_GE(fitted.counts.vertices, 6u + 3);
    // At a metre a pixel, on the ring: the kilometre of it in sight has 6,400 vertices 16 cm
    // apart, and some 2,000 half a pixel apart.
    const Drawing close =
        draw(*scene, looking(*scene, metresPerPixel, destination({52.5, -1.5}, 0, 2500)));
    EXPECT_GT(close.counts.vertices, 1500u);
    EXPECT_LT(close.counts.vertices, 3000u);
}

// A thousand airspaces a few metres wide: left out of the drawing of the whole UK, drawn when
// the map is close enough for them to take a pixel.
TEST(MapDrawing, WhatIsSmallerThanAPixelIsLeftOutUntilItTakesOne) {
    std::vector<Airspace> airspaces;
    for (int i = 0; i < 1000; ++i) {
        const LatLon corner{51 + i * 0.005, -1};
        airspaces.push_back(through(
            {corner, {corner.latitude + 0.00005, corner.longitude}, {corner.latitude, -0.9999}}));
    }
    airspaces.push_back(through({{50, -6}, {50, -5.9}, {50.1, -6}}));
    airspaces.push_back(through({{58, 1.9}, {58, 2}, {58.1, 2}}));
    const auto scene = sceneOf(std::move(airspaces));
    EXPECT_EQ(draw(*scene, looking(*scene, 1)).counts.airspaces, 2u);
    // Two metres a pixel: the view is two kilometres across, the small ones 550 m apart.
    const double metresPerPixel = 1 / looking(*scene, 1).m11();
    const Drawing close = draw(*scene, looking(*scene, metresPerPixel / 2, LatLon{53.5, -1}));
    EXPECT_GE(close.counts.airspaces, 2u);
}

TEST(MapDrawing, ADrawingNoLongerWantedGivesUp) {
    const auto scene = triangles(12500);
    std::stop_source stop;
    stop.request_stop();
    const Drawing drawing = draw(*scene, looking(*scene, 1), -1, stop.get_token());
    EXPECT_FALSE(drawing.finished);
    EXPECT_EQ(drawing.counts.vertices, 0u);
    EXPECT_LT(drawing.milliseconds, 100);
}

// A map of many airspaces is drawn away from the window's thread, and then shows them.
TEST(MapViewDrawing, ALargeMapIsDrawnAwayFromTheWindowsThread) {
    std::vector<Airspace> squares;
    for (int i = 0; i < 12000; ++i) {
        const double latitude = 50 + (i / 120) * 0.02, longitude = -4 + (i % 120) * 0.03;
        squares.push_back(through({{latitude, longitude},
                                   {latitude, longitude + 0.022},
                                   {latitude + 0.015, longitude + 0.022},
                                   {latitude + 0.015, longitude}},
                                  "D"));
    }
    const auto scene = sceneOf(std::move(squares));
    MapView view;
    view.resize(400, 400);
    view.setScene(scene);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.drawing(); }, 10000));
    // A new look is drawn away from the window's thread: the paint returns before it is done.
    view.zoomBy(1.0001, QPointF(200, 200));
    view.repaint();
    EXPECT_TRUE(view.drawing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.drawing(); }, 10000));
    QApplication::processEvents();
    const QImage shown = view.grab().toImage();
    // The fitted squares fill most of the view in their blue tint.
    int blue = 0;
    for (int x = 0; x < shown.width(); x += 10)
        for (int y = 0; y < shown.height(); y += 10)
            if (QColor(shown.pixel(x, y)).blue() > QColor(shown.pixel(x, y)).red() + 20) ++blue;
    EXPECT_GT(blue, 400);
}

// A new picture stops the drawing of the one before: the view shows the new one as soon as it
// is drawn, not after the old one is finished.
TEST(MapViewDrawing, ANewPictureStopsTheDrawingInProgress) {
    MapView view;
    view.resize(kView);
    view.setScene(triangles(12500));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.drawing(); }, 20000));
    const double full = view.lastDrawMilliseconds();
    view.zoomBy(1.25, QPointF(500, 400));
    view.repaint();
    ASSERT_TRUE(view.drawing());
    QElapsedTimer timer;
    timer.start();
    // In the middle of the triangles, where the view looks.
    const auto small = sceneOf({through({{53.3, -1.6}, {53.4, -1.6}, {53.3, -1.5}})});
    view.setScene(small);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !view.drawing() && view.lastDrawCounts().airspaces == 1; }, 20000));
    EXPECT_EQ(view.drawingsStopped(), 1u);
    std::printf("a full drawing %.0f ms; stopped and replaced in %.0f ms\n", full,
                static_cast<double>(timer.elapsed()));
}

}  // namespace
}  // namespace kestrove::testing
