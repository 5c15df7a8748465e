// The map window over the options window: opened from the keyboard, it follows the options
// as the output would, and the user looks around it with the mouse and the keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include "CliSupport.h"
#include "WindowTestSupport.h"
#include "run/RunSequence.h"
#include "ui/MapFollower.h"
#include "ui/MapPlacement.h"
#include "ui/MapView.h"
#include "ui/MapWindow.h"
#include "ui/RadioGroup.h"
#include "ui/ScreenFit.h"

// A place as a failing test names it.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace kestrove::testing {
namespace {

// The user's settings of the platform go to a scratch folder, not the machine's nor those of
// an earlier test.
void keepUserSettingsIn(const ScratchFolder& folder) {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope,
                           QString::fromStdString(folder.path().string()));
}

class MapWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { keepUserSettingsIn(settings_); }
    ScratchFolder settings_;
};

// Airspaces in the OpenAir output that OK would write with these choices, in a folder of
// its own so the run's mapping file stays out of the window's.
std::size_t airspacesInTheOutput(const SelectionModel& choices) {
    ScratchFolder run;
    std::filesystem::copy_file(sampleMaster(), run / "KestroveDataSource.sua");
    SelectionModel model = choices;
    model.options.OutputFormat = 3;
    RecordingDialogs dialogs;
    dialogs.saveAnswers.push_back(run / "out.txt");
    EXPECT_EQ(DoIt(model, run.path(), dialogs, {.saveSettings = false}), RunResult::Written);
    std::size_t count = 0;
    for (const std::string& line : splitCrlf(readBytes(run / "out.txt")))
        if (line.starts_with("AC ")) ++count;
    return count;
}

TMapForm* openMap(RunningWindow& w) {
    auto* cancel = w.control<QPushButton>("CancelButton");
    cancel->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.control<QPushButton>("MapButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    TMapForm* map = w.form->map().window();
    EXPECT_NE(map, nullptr);
    if (map) {
        // Worked out, and then shown once the window has its result.
        EXPECT_TRUE(QTest::qWaitFor([map] { return !map->busy() && map->view()->scene(); }, 10000));
    }
    return map;
}

// Where a point of the map stands in the view.
QPointF onView(const MapView& view, MapPoint p) {
    const double s = 1 / view.metresPerPixel();
    return QTransform(s, 0, 0, -s, view.width() / 2.0 - view.centre().x() * s,
                      view.height() / 2.0 + view.centre().y() * s)
        .map(QPointF(p.x, p.y));
}

std::size_t shownAirspaces(TMapForm* map) {
    EXPECT_TRUE(QTest::qWaitFor([map] { return !map->busy(); }, 10000));
    QApplication::processEvents();
    return map->view()->scene() ? map->view()->scene()->airspaces.size() : 0;
}

TEST_F(MapWindowTest, FollowsEveryOptionAsTheOutputWould) {
    RunningWindow w;
    w.start();
    TMapForm* map = openMap(w);
    ASSERT_NE(map, nullptr);
    const std::size_t plain = shownAirspaces(map);
    EXPECT_EQ(plain, airspacesInTheOutput(w.form->currentChoices()));
    EXPECT_TRUE(map->countLine().startsWith(QString("%1 airspaces: ").arg(plain)));

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"HIRTAs in",
         [&] {
             w.frontPage("TSFixedSectors");
             QTest::mouseClick(w.control<QCheckBox>("IncHIRTAsCB"), Qt::LeftButton);
         }},
        {"microlights as Class G",
         [&] {
             QTest::mouseClick(w.control<RadioGroup>("RGMicrolight")->buttons()[1], Qt::LeftButton);
         }},
        {"a wave box with its edges",
         [&] {
             w.frontPage("TSWaveBoxes");
             toggleItem(w.control<QListWidget>("CLBWaveBox"), 0);
         }},
        {"an LoA",
         [&] {
             w.frontPage("TSLoAs");
             toggleItem(w.control<QListWidget>("CLBLoA"), 1);
         }},
        {"an RAA left out",
         [&] {
             w.frontPage("TSRAASection");
             toggleItem(w.control<QListWidget>("CLBRAA"), 0);
         }},
        {"a latitude preset",
         [&] {
             w.frontPage("TSSpatial");
             w.click("PresetS12");
         }},
        {"the height cap",
         [&] {
             w.frontPage("TSSpatial");
             QTest::mouseClick(w.control<QCheckBox>("ExcludeAboveCB"), Qt::LeftButton);
         }},
        {"gliding clubs out",
         [&] {
             w.frontPage("TSHomeClub");
             QTest::mouseClick(w.control<QCheckBox>("ExcludeGCCB"), Qt::LeftButton);
         }},
    };
    std::size_t before = plain;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownAirspaces(map) != before; }, 10000))
            << "the map did not follow";
        before = shownAirspaces(map);
        EXPECT_EQ(before, airspacesInTheOutput(w.form->currentChoices()));
    }
    // The preset moved the band with the output.
    EXPECT_EQ(map->view()->scene()->band.north.latitude, 53);
    EXPECT_EQ(map->view()->scene()->band.south.latitude, 50);
}

TEST_F(MapWindowTest, FormatAndHomeClubChangeThePictureAtOnce) {
    RunningWindow w;
    w.start();
    TMapForm* map = openMap(w);
    ASSERT_NE(map, nullptr);
    w.frontPage("TSHomeClub");
    pick(w.control<QComboBox>("HomeClubSelection"), "Pennine Edge GC");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !map->busy() && map->view()->scene() && map->view()->scene()->home; }, 10000));
    EXPECT_EQ(map->view()->scene()->home->name, "Pennine Edge GC");
    w.frontPage("TSFixedSectors");
    pick(w.control<QComboBox>("OutputFormatDE"), "TNP for Glide Navigator II");
    // Without class lines the Glide Navigator file draws its airspaces unclassed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return map->countLine().contains("Class X"); }, 10000))
        << map->countLine().toStdString();
}

TEST_F(MapWindowTest, WheelDragKeysAndHover) {
    RunningWindow w;
    w.start();
    TMapForm* map = openMap(w);
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    // The window has its size once it is on the screen; the view is fitted to that size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    QApplication::processEvents();
    view->fit();
    const double fitted = view->metresPerPixel();

    // The wheel zooms about the pointer: the map point under it stays where it is.
    const QPointF pointer(view->width() * 0.3, view->height() * 0.6);
    const QPointF centreBefore = view->centre();
    QWheelEvent wheel(pointer, view->mapToGlobal(pointer), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_NEAR(view->metresPerPixel(), fitted / 1.25, fitted * 1e-9);
    const QPointF middle(view->width() / 2.0, view->height() / 2.0);
    const QPointF shift = (pointer - middle);
    const QPointF under = centreBefore + QPointF(shift.x() * fitted, -shift.y() * fitted);
    const QPointF stays = view->centre() + QPointF(shift.x() * view->metresPerPixel(),
                                                   -shift.y() * view->metresPerPixel());
    EXPECT_NEAR(under.x(), stays.x(), 1);
    EXPECT_NEAR(under.y(), stays.y(), 1);

    // Keys: 0 fits, + and - zoom, an arrow moves a tenth of the view.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_0);
    EXPECT_DOUBLE_EQ(view->metresPerPixel(), fitted);
    QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_NEAR(view->metresPerPixel(), fitted / 1.25, 1e-6);
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_NEAR(view->metresPerPixel(), fitted, 1e-6);
    const QPointF centre = view->centre();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_NEAR(view->centre().x() - centre.x(), view->width() * 0.1 * fitted, 1);

    // Dragging moves the map with the pointer.
    QTest::keyClick(view, Qt::Key_0);
    const QPointF fittedCentre = view->centre();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 130), view->mapToGlobal(QPointF(140, 130)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(140, 130));
    EXPECT_NEAR(view->centre().x(), fittedCentre.x() - 40 * fitted, 1);
    EXPECT_NEAR(view->centre().y(), fittedCentre.y() + 30 * fitted, 1);
    map->findChild<QPushButton*>("MapFitButton")->click();
    EXPECT_DOUBLE_EQ(view->metresPerPixel(), fitted);

    // Hovering the middle of an airspace tells its name, class, base and top.
    const Scene* scene = view->scene();
    std::size_t target = 0;
    for (std::size_t i = 0; i < scene->airspaces.size(); ++i)
        if (scene->airspaces[i].airspace.name == "ABERLOCH CTR") target = i;
    const MapBox& b = scene->airspaces[target].bounds;
    const QPointF centreOfIt = onView(*view, {(b.left + b.right) / 2, (b.bottom + b.top) / 2});
    QTest::mouseMove(view, centreOfIt.toPoint());
    QApplication::processEvents();
    EXPECT_EQ(view->highlighted(), static_cast<int>(target));
    auto* footer = map->findChild<QLabel*>("MapStatus");
    EXPECT_EQ(footer->text().toStdString(), "ABERLOCH CTR: Class D, SFC to 3000ALT");
    // Off the airspace, and out of the map, the footer says how to look around again.
    const QString hint =
        "Zoom with the wheel or the + and - keys, move by dragging or with the "
        "arrow keys; 0 or Fit shows everything.";
    QTest::mouseMove(view, QPoint(2, view->height() - 2));
    QApplication::processEvents();
    ASSERT_EQ(view->highlighted(), -1);
    EXPECT_EQ(footer->text(), hint);
    QTest::mouseMove(view, centreOfIt.toPoint());
    QApplication::processEvents();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(footer->text(), hint);
}

// A record left out as unreadable is marked where it lies: the mark tells its name and its
// fault under the pointer, and the legend says what the mark is.
TEST_F(MapWindowTest, TheMarkOfARecordLeftOutTellsItsNameAndFault) {
    RunningWindow w;
    std::vector<std::string> master = splitCrlf(readBytes(w.folder / "KestroveDataSource.sua"));
    master.at(17) = "POINT=N51O129 W0005222";
    writeBytes(w.folder / "KestroveDataSource.sua", crlf(master));
    w.start();
    TMapForm* map = openMap(w);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    QApplication::processEvents();
    MapView* view = map->view();
    const Scene* scene = view->scene();
    ASSERT_EQ(scene->marks.size(), 1u);
    EXPECT_TRUE(map->countLine().endsWith("; 1 left out as unreadable"))
        << map->countLine().toStdString();
    EXPECT_TRUE(std::any_of(scene->legend.begin(), scene->legend.end(), [](const LegendEntry& e) {
        return e.label == "Left out as unreadable" && e.count == 1;
    }));
    const QPointF mark = onView(*view, scene->marks.front().position);
    QTest::mouseMove(view, (mark + QPointF(2, -1)).toPoint());
    QApplication::processEvents();
    EXPECT_EQ(view->markAt(mark), 0);
    EXPECT_EQ(view->highlighted(), -1);
    EXPECT_EQ(map->findChild<QLabel*>("MapStatus")->text().toStdString(),
              "HAVERLEY CTR: left out as unreadable, line 18: POINT position \"N51O129 "
              "W0005222\" not well formed");
}

TEST(MapWindowPlace, BesideTheOptionsWindowNarrowedThenWithTheOptionsMoved) {
    const MapSizes sizes{.wanted = {640, 720}, .useful = 320, .smallest = 220};
    const struct {
        const char* what;
        QRect room, options;
        QRect map, movedOptions;
    } cases[] = {
        {"room on the right", {0, 0, 1366, 728}, {100, 20, 380, 480}, {488, 8, 640, 720}, {}},
        {"room only on the left", {0, 0, 1366, 728}, {900, 20, 380, 480}, {252, 8, 640, 720}, {}},
        {"short room on both sides: the wider, narrowed",
         {0, 0, 1366, 728},
         {500, 20, 380, 480},
         {0, 8, 492, 720},
         {}},
        {"150% on a laptop: the options go to the edge they lean to",
         {0, 0, 911, 512},
         {327, 40, 375, 470},
         {0, 0, 528, 512},
         {536, 40, 375, 470}},
        {"leaning left, on a screen that does not start at 0",
         {1366, 0, 911, 512},
         {1624, 0, 375, 470},
         {1366 + 375 + 8, 0, 528, 512},
         {1366, 0, 375, 470}},
        {"too narrow for both: the smallest map over the options' edge",
         {0, 0, 480, 400},
         {90, 0, 300, 400},
         {0, 0, 220, 400},
         {180, 0, 300, 400}},
    };
    for (const auto& c : cases) {
        const SideBySide place = placeSideBySide(c.options, c.room, sizes);
        const QRect options = c.movedOptions.isNull() ? c.options : c.movedOptions;
        EXPECT_EQ(place.map, c.map) << c.what;
        EXPECT_EQ(place.options, options) << c.what;
        EXPECT_TRUE(c.room.contains(place.map)) << c.what;
        EXPECT_TRUE(c.room.contains(place.options)) << c.what;
        if (c.room.width() > 480) {
            EXPECT_FALSE(place.map.intersects(place.options)) << c.what;
        }
    }
}

// The first time, on every screen of the suite (a laptop at 100%, 125% and 150%, and one too
// small for the design): both windows wholly on the screen, side by side, the map at least as
// wide as it is useful where the screen has room for that. Where no frame is drawn, as here,
// the frame the placing assumed is counted.
TEST(OnScreen, TheMapOpensBesideTheOptionsWindowBothWhollyVisible) {
    ScratchFolder settings;
    keepUserSettingsIn(settings);
    RunningWindow w;
    w.start();
    TMapForm* map = openMap(w);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    const QRect room = availableArea(*w.form);
    const QRect options = w.form->geometry() + frameMargins(*w.form);
    const QRect mapFrame = map->geometry() + frameMargins(*map);
    EXPECT_TRUE(room.contains(options)) << ::testing::PrintToString(options);
    EXPECT_TRUE(room.contains(mapFrame)) << ::testing::PrintToString(mapFrame);
    EXPECT_FALSE(options.intersects(mapFrame))
        << ::testing::PrintToString(options) << " and " << ::testing::PrintToString(mapFrame);
    if (room.width() >= options.width() + 8 + 320 + 16) {
        EXPECT_GE(map->width(), 320);
    }
}

// Made smaller by the user, the map shows all of the output again; once the user has zoomed,
// a new size keeps the user's view.
TEST_F(MapWindowTest, FitsItselfToANewSizeUntilTheUserLooksAround) {
    RunningWindow w;
    w.start();
    TMapForm* map = openMap(w);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    MapView* view = map->view();
    const auto showsAll = [view] {
        const MapBox& e = view->scene()->extent;
        return (e.right - e.left) / view->metresPerPixel() <= view->width() + 1e-6 &&
               (e.top - e.bottom) / view->metresPerPixel() <= view->height() + 1e-6;
    };
    ASSERT_TRUE(showsAll());
    for (const QSize smaller : {map->size() * 0.6, QSize(map->width(), map->height() / 2)}) {
        map->resize(smaller);
        QApplication::processEvents();
        EXPECT_TRUE(showsAll()) << smaller.width() << "x" << smaller.height();
    }
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Plus);
    const double zoomed = view->metresPerPixel();
    map->resize(map->size() * 0.8);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(view->metresPerPixel(), zoomed);
}

TEST_F(MapWindowTest, KeepsItsSizeAndPlaceForTheNextStart) {
    QRect left;
    {
        RunningWindow w;
        w.start();
        TMapForm* map = openMap(w);
        ASSERT_NE(map, nullptr);
        map->setGeometry(40, 50, 500, 420);
        left = map->geometry();
        map->close();
    }
    RunningWindow w;
    w.start();
    TMapForm* map = openMap(w);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->geometry().size(), left.size());
    EXPECT_EQ(map->geometry().topLeft(), left.topLeft());
}

// The SVG that kestrove-cli --map writes of the sample parses as XML, holds one marked
// element per airspace of the output and the band where the options put it, and librsvg
// draws it.
TEST_F(MapWindowTest, TheSvgOfTheSampleIsWellFormedAndMarked) {
    RunningWindow w(readBytes(fixturePath("sample-chosen/Kestrove.ini")));
    w.start();
    const SelectionModel choices = w.form->currentChoices();
    ScratchFolder out;
    CliResult cli = runCli(
        "-C '" + w.folder.path().string() + "' -f 3 --map '" + (out / "map.svg").string() + "'",
        out.path());
    ASSERT_EQ(cli.status, 0) << cli.err;
    const std::string bytes = readBytes(out / "map.svg");
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    std::size_t airspaces = 0, coasts = 0;
    QString north, south;
    std::set<QString> names;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString kind = a.value("class").toString();
        if (kind == "airspace") {
            ++airspaces;
            for (const char* data : {"data-name", "data-class", "data-base", "data-top"})
                EXPECT_TRUE(a.hasAttribute(data)) << data;
            names.insert(a.value("data-name").toString());
        }
        if (kind == "coast") ++coasts;
        if (kind == "band") {
            north = a.value("data-north").toString();
            south = a.value("data-south").toString();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    EXPECT_EQ(airspaces, airspacesInTheOutput(choices));
    EXPECT_TRUE(names.count("Marchfield & District GC"));
    EXPECT_EQ(coasts, 1u);
    EXPECT_EQ(north, "57");
    EXPECT_EQ(south, "50");

    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
    const std::string command = "rsvg-convert -o '" + (out / "map.png").string() + "' '" +
                                (out / "map.svg").string() + "' 2>'" + (out / "err").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readBytes(out / "err");
    EXPECT_EQ(readBytes(out / "err"), "");
    EXPECT_GT(std::filesystem::file_size(out / "map.png"), 10000u);
}

}  // namespace
}  // namespace kestrove::testing
