// Room to read: the design's places at the design's size, pages and lists that grow with an
// enlarged window, a tooltip for each group and the full text of a name cut short.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHelpEvent>
#include <QToolTip>

#include "WindowTestSupport.h"
#include "ui/ButtonPictures.h"
#include "ui/CheckList.h"
#include "ui/NameTips.h"
#include "ui/ProgramIdentity.h"

namespace kestrove::testing {
namespace {

struct Place {
    const char* control;
    QRect design;
};

// One control of each kind of place. Labels and check boxes are not among them: where the
// installed face is wider than the design's, they take the free room beside them.
const Place kDesignPlaces[] = {
    {"PageControl1", {16, 16, 345, 401}}, {"OKButton", {56, 432, 75, 25}},
    {"CancelButton", {200, 432, 75, 25}}, {"RGUnlicenced", {24, 16, 145, 113}},
    {"RGILS", {248, 248, 81, 97}},        {"OutputFormatDE", {8, 320, 233, 21}},
    {"CLBWaveBox", {24, 16, 265, 273}},   {"CLBLoA", {32, 56, 273, 249}},
    {"Panel1", {24, 72, 297, 257}},       {"PresetM23", {152, 125, 17, 84}},
    {"CLBRAA", {32, 56, 273, 249}},
};

void showEveryPage(const RunningWindow& w) {
    auto* tabs = w.control<PageControl>("PageControl1");
    for (int i = 0; i < tabs->count(); ++i) tabs->setCurrentIndex(i);
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
}

QRect placeOf(const RunningWindow& w, const char* control) {
    return w.control<QWidget>(control)->geometry();
}

TEST(WindowRoom, EnlargedPagesAndListsGrowAndTheDesignHoldsAtItsSize) {
    RunningWindow w;
    w.start();
    showEveryPage(w);
    ASSERT_EQ(w.form->size(), QSize(373, 460));
    for (const Place& place : kDesignPlaces)
        EXPECT_EQ(placeOf(w, place.control), place.design) << place.control;

    const QSize designPage = w.control<QWidget>("TSWaveBoxes")->size();
    const QSize growth(427, 240);
    w.form->resize(w.form->size() + growth);
    showEveryPage(w);
    EXPECT_EQ(placeOf(w, "PageControl1").size(), QSize(345, 401) + growth);
    // The page may gain a row's height besides, once the tabs fit in one row.
    const QSize pageGrowth = w.control<QWidget>("TSWaveBoxes")->size() - designPage;
    EXPECT_GE(pageGrowth.width(), growth.width());
    EXPECT_GE(pageGrowth.height(), growth.height());
    for (const Place& list : {kDesignPlaces[6], kDesignPlaces[7], kDesignPlaces[10]}) {
        EXPECT_EQ(placeOf(w, list.control),
                  QRect(list.design.topLeft(), list.design.size() + pageGrowth))
            << list.control;
    }
    // The notes keep to their side of the list; the fixed sectors hold their places.
    EXPECT_EQ(placeOf(w, "Label12").top(), 312 + pageGrowth.height());
    EXPECT_EQ(placeOf(w, "Label2").top(), 8);
    EXPECT_EQ(placeOf(w, "RGUnlicenced"), QRect(24, 16, 145, 113));
    EXPECT_EQ(placeOf(w, "Panel1"), QRect(24, 72, 297, 257));
    // The buttons stay below the pages, under their middle.
    EXPECT_EQ(placeOf(w, "OKButton"), QRect(56 + growth.width() / 2, 432 + 240, 75, 25));
    EXPECT_EQ(placeOf(w, "CancelButton"), QRect(200 + growth.width() / 2, 432 + 240, 75, 25));

    w.form->resize(373, 460);
    showEveryPage(w);
    for (const Place& place : kDesignPlaces)
        EXPECT_EQ(placeOf(w, place.control), place.design)
            << "back at the design size: " << place.control;
}

TEST(WindowRoom, EveryGroupSaysWhatItIs) {
    RunningWindow w;
    w.start();
    const struct {
        const char* control;
        const char* says;
    } tips[] = {
        {"IncHIRTAsCB", "High Intensity Radio Transmission Areas"},
        {"IncRTMsCB", "radio masts"},
        {"IncGVSsCB", "Gas venting sites"},
        {"IncMATZsCB", "Military Aerodrome Traffic Zones"},
        {"RGILS", "ILS feathers"},
        {"RGATZs", "Aerodrome Traffic Zones of airfields in Class G"},
        {"CLBLoA", "Letters of Agreement"},
        {"CLBRAA", "Radio advisory areas"},
        {"CLBWaveBox", "Boundary"},
        {"ExcludeAboveCB", "10,000 ft (FL110)"},
        {"RGUnlicenced", "Unlicensed airfields"},
        {"RGMicrolight", "Microlight strips"},
        {"PresetAll", "Keeps the blocks between 50\u00b0N and 59\u00b0N."},
        {"PresetN23", "Keeps the blocks between 52\u00b0N and 59\u00b0N."},
        {"PresetM23", "Keeps the blocks between 51\u00b0N and 56\u00b0N."},
        {"PresetS12", "Keeps the blocks between 50\u00b0N and 53\u00b0N."},
    };
    for (const auto& tip : tips) {
        const QString text = w.control<QWidget>(tip.control)->toolTip();
        EXPECT_TRUE(text.contains(QString::fromUtf8(tip.says)))
            << tip.control << ": " << shown(text);
        EXPECT_LE(text.size(), 200) << tip.control << " says too much";
    }
}

// A tooltip event where the user rests the pointer; returns the tooltip then shown.
QString tipAt(QWidget* widget, QPoint where) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, where, widget->mapToGlobal(where));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(WindowRoom, ANameCutShortShowsInFull) {
    RunningWindow w;
    w.start();
    w.frontPage("TSLoAs");
    auto* list = w.control<CheckList>("CLBLoA");
    const QString longName = "Harrowby and Westmere Combined Lower Sector Agreement Area West";
    list->addItem(longName);
    list->item(list->count() - 1)->setCheckState(Qt::Unchecked);
    QApplication::processEvents();
    auto tipOfRow = [&](int row) {
        return tipAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    };
    EXPECT_EQ(shown(tipOfRow(list->count() - 1)), shown(longName));
    // A name shown in full leaves the list's own tooltip.
    EXPECT_EQ(shown(tipOfRow(0)), shown(list->toolTip()));
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    w.frontPage("TSHomeClub");
    auto* clubs = w.control<QComboBox>("HomeClubSelection");
    EXPECT_FALSE(nameIsCut(*clubs));
    EXPECT_EQ(shown(tipAt(clubs, clubs->rect().center())), shown(clubs->toolTip()));
    const QString longClub = "The Royal Air Force Gliding and Soaring Association Centre";
    clubs->addItem(longClub);
    clubs->setCurrentIndex(clubs->count() - 1);
    EXPECT_TRUE(nameIsCut(*clubs));
    EXPECT_EQ(shown(tipAt(clubs, clubs->rect().center())), shown(longClub));
    QToolTip::hideText();
}

QImage pictureOf(const QIcon& icon) {
    return icon.pixmap(QSize(kButtonPictureSize, kButtonPictureSize)).toImage();
}

// OK and Cancel carry the welcome dialog's tick and cross; both windows the program's icon.
TEST(WindowRoom, OkAndCancelCarryTheWelcomeDialogsPictures) {
    RunningWindow w;
    w.start();
    const auto* accept = w.welcome.findChild<QPushButton*>("AcceptButton");
    const auto* reject = w.welcome.findChild<QPushButton*>("RejectButton");
    EXPECT_EQ(pictureOf(w.control<QPushButton>("OKButton")->icon()), pictureOf(accept->icon()));
    EXPECT_EQ(pictureOf(w.control<QPushButton>("CancelButton")->icon()), pictureOf(reject->icon()));
    EXPECT_EQ(w.control<QPushButton>("OKButton")->iconSize(), accept->iconSize());
    EXPECT_EQ(pictureOf(w.form->windowIcon()), pictureOf(programIcon()));
    EXPECT_EQ(pictureOf(w.welcome.windowIcon()), pictureOf(programIcon()));
    // The tick is green, as the cross is red, not the olive of a style's standard picture.
    auto greenest = [](const QImage& image) {
        int most = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QColor c = image.pixelColor(x, y);
                if (c.alpha() == 255 && c.green() > c.red() + 100) most = std::max(most, c.green());
            }
        return most;
    };
    EXPECT_EQ(greenest(pictureOf(tickPicture())), 150);
}

}  // namespace
}  // namespace kestrove::testing
