/*
 * Works the options window with clicks, keys and list picks, and checks that the controls, the
 * model behind them and the visible page stay in step. Small helpers turn several states into one
 * string, so a failed comparison shows the whole situation at once. Controls on a page other than
 * the first are reached by bringing that page to the front beforehand. Some tests run a table of
 * steps in one window, where each step starts from what the last one left; others open a new
 * window per case.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "WindowTestSupport.h"

namespace kestrove::testing {
namespace {

// One wave box as the window and the model show it.
std::string waveBox(const RunningWindow& w, int box) {
    // A box takes two rows in a row: box 1 has its name at row 2 and its boundary at row 3.
    auto* list = w.control<QListWidget>("CLBWaveBox");
    QListWidgetItem* name = list->item(2 * box);
    QListWidgetItem* boundary = list->item(2 * box + 1);
    // The model has one entry per box, not per row, so the index is not doubled; at() throws if
    // the box does not exist.
    const WaveBoxEntry& entry = w.model().waveBoxes.at(static_cast<std::size_t>(box));
    auto mark = [](QListWidgetItem* item) {
        std::string text = item->checkState() == Qt::Checked ? "[x]" : "[ ]";
        return text + ((item->flags() & Qt::ItemIsEnabled) ? "" : " greyed");
    };
    // List marks and model values are printed apart because they may differ: unselecting a box
    // clears and greys its boundary item, while Boundaries in the model stays true.
    return "box " + mark(name) + ", boundary " + mark(boundary) + ", Enabled " +
           (entry.Enabled ? "true" : "false") + ", Boundaries " +
           (entry.Boundaries ? "true" : "false");
}

TEST(OptionsWindow, WaveBoxAndItsBoundaryFollowTheClicksInPairs) {
    RunningWindow w;
    w.start();
    w.frontPage("TSWaveBoxes");
    auto* list = w.control<QListWidget>("CLBWaveBox");
    // Makes sure that rows 2 and 3 are the box meant below before the steps rely on them.
    ASSERT_EQ(shown(list->item(2)->text()), "Black Fell");
    const struct {
        const char* what;
        int row;  // the item the user clicks
        const char* expected;
    } steps[] = {
        {"select the box", 2, "box [x], boundary [x], Enabled true, Boundaries true"},
        {"unselect the boundary alone", 3, "box [x], boundary [ ], Enabled true, Boundaries false"},
        {"select the boundary again", 3, "box [x], boundary [x], Enabled true, Boundaries true"},
        {"unselect the box", 2, "box [ ], boundary [ ] greyed, Enabled false, Boundaries true"},
        {"a greyed boundary does not take the click", 3,
         "box [ ], boundary [ ] greyed, Enabled false, Boundaries true"},
        {"reselect the box", 2, "box [x], boundary [x], Enabled true, Boundaries true"},
    };
    // The order of the steps matters. The last one, for instance, reselects a box whose boundary
    // was cleared and greyed by the step before the ignored click.
    for (const auto& step : steps) {
        toggleItem(list, step.row);
        EXPECT_EQ(waveBox(w, 1), step.expected) << step.what;
    }
    // Box 0 was not clicked and still has Boundaries false, so the steps touched their own pair
    // alone.
    EXPECT_EQ(waveBox(w, 0), "box [ ], boundary [ ] greyed, Enabled false, Boundaries false");
}

TEST(OptionsWindow, SpaceOnTheCurrentItemTogglesItLikeAClick) {
    RunningWindow w;
    w.start();
    w.frontPage("TSWaveBoxes");
    auto* list = w.control<QListWidget>("CLBWaveBox");
    list->setFocus();
    // Row 4 is the name of box 2. One press must also check its boundary at row 5, as a click on
    // the name does.
    list->setCurrentRow(4);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(waveBox(w, 2), "box [x], boundary [x], Enabled true, Boundaries true");
}

// The saved line "Black Fell" alone checks the boundary item of a box left unselected.
TEST(OptionsWindow, FirstToggleClearsABoundaryTheScanCheckedUnderAnUnselectedBox) {
    RunningWindow w(crlf({"[WAVEBOXSection]", "Black Fell"}));
    w.start();
    // The saved name has no M or B at its end. It sets Boundaries but not Enabled, so the boundary
    // item is checked and greyed at once.
    EXPECT_EQ(waveBox(w, 1), "box [ ], boundary [x] greyed, Enabled false, Boundaries true");
    w.frontPage("TSWaveBoxes");
    // Row 6 belongs to box 3, yet the click also brings the items of box 1 in line: its boundary
    // mark goes, while its Boundaries value in the model remains true.
    toggleItem(w.control<QListWidget>("CLBWaveBox"), 6);  // Radnor Hills
    EXPECT_EQ(waveBox(w, 1), "box [ ], boundary [ ] greyed, Enabled false, Boundaries true");
    EXPECT_EQ(waveBox(w, 3), "box [x], boundary [x], Enabled true, Boundaries true");
}

// North comes first, so "56/51" means 56 in the north list and 51 in the south list.
std::string latitudes(const RunningWindow& w) {
    return shown(w.control<QComboBox>("OmitNorthOfDE")->currentText()) + "/" +
           shown(w.control<QComboBox>("OmitSouthOfDE")->currentText());
}

TEST(OptionsWindow, PresetButtonsSelectTheirBand) {
    RunningWindow w;
    w.start();
    w.frontPage("TSSpatial");
    const struct {
        const char* button;
        const char* expected;
    } cases[] = {{"PresetM23", "56/51"}, {"PresetS12", "53/50"}, {"PresetN23", "59/52"},
                 {"PresetS23", "54/50"}, {"PresetN12", "59/53"}, {"PresetAll", "59/50"}};
    // One window serves all the buttons. Neighbouring cases expect different bands, so a button
    // that did nothing would be caught by the band left from the one before.
    for (const auto& c : cases) {
        w.click(c.button);
        EXPECT_EQ(latitudes(w), c.expected) << c.button;
    }
    // The caption is set one character to a line, so it reads downwards.
    EXPECT_EQ(shown(w.control<QPushButton>("PresetM23")->text()), "M\n2\n/\n3");
}

// North stays at least one degree above south. The list just picked keeps its value and the other
// gives way: south 55 followed by north 53 ends as 53/52, and north 54 followed by south 56 ends
// as 57/56. A gap of exactly one degree is allowed and moves nothing.
TEST(OptionsWindow, LatitudeListsKeepTheBandTheRightWayUp) {
    struct Pick {
        const char* list;
        const char* text;
    };
    const struct {
        const char* what;
        std::vector<Pick> picks;  // the last one is the pick under test
        const char* expected;
    } cases[] = {
        {"north past the south list pulls it down",
         {{"OmitSouthOfDE", "55"}, {"OmitNorthOfDE", "53"}},
         "53/52"},
        {"south past the north list pushes it up",
         {{"OmitNorthOfDE", "54"}, {"OmitSouthOfDE", "56"}},
         "57/56"},
        {"north to a one-degree band leaves south alone",
         {{"OmitSouthOfDE", "54"}, {"OmitNorthOfDE", "55"}},
         "55/54"},
        {"south to a one-degree band leaves north alone",
         {{"OmitNorthOfDE", "55"}, {"OmitSouthOfDE", "54"}},
         "55/54"},
    };
    for (const auto& c : cases) {
        // A new window per case, so that the first pick starts from the default band and not from
        // the last case's.
        RunningWindow w;
        w.start();
        w.frontPage("TSSpatial");
        for (const Pick& p : c.picks) pick(w.control<QComboBox>(p.list), p.text);
        EXPECT_EQ(latitudes(w), c.expected) << c.what;
    }
}

TEST(OptionsWindow, HomeClubFollowsTheSelection) {
    RunningWindow w;
    w.start();
    w.frontPage("TSHomeClub");
    auto* clubs = w.control<QComboBox>("HomeClubSelection");
    ASSERT_EQ(clubs->count(), 13);
    // The row number itself is what the model keeps as HomeClubIndex; going back to row 0 checks
    // that the value also returns.
    pick(clubs, 3);
    EXPECT_EQ(w.model().options.HomeClubIndex, 3);
    pick(clubs, 0);
    EXPECT_EQ(w.model().options.HomeClubIndex, 0);
}

TEST(OptionsWindow, TabsWrapIntoRowsAndEachBringsItsPage) {
    RunningWindow w;
    w.start();
    auto* tabs = w.control<PageControl>("PageControl1");
    // With a single row the position check below would hold for whichever tab is in front and
    // prove nothing.
    EXPECT_GT(tabs->rowCount(), 1);
    for (const char* page : {"TSRAASection", "TSLoAs", "TSFixedSectors"}) {
        w.frontPage(page);
        EXPECT_TRUE(w.form->findChild<QWidget*>(page)->isVisible()) << page;
        // The front tab's row lies next to the page.
        int front = tabs->currentIndex();
        // QRect::bottom() is the last pixel inside, hence the + 1. With three rows of 20 pixels,
        // say, the front tab has to end at pixel 59, and 59 + 1 equals 3 * 20. This counts on all
        // rows being equally high.
        EXPECT_EQ(tabs->tabRect(front).bottom() + 1, tabs->rowCount() * tabs->tabRect(0).height())
            << page;
    }
}

// Ctrl+Tab turns the pages from anywhere on them; the arrow keys while the tabs have the focus.
TEST(OptionsWindow, KeysTurnThePages) {
    RunningWindow w;
    w.start();
    auto* tabs = w.control<PageControl>("PageControl1");
    // The key is sent to a check box on the first page, so it has to find its way from there to
    // the tab control.
    QTest::keyClick(w.control<QCheckBox>("IncMATZsCB"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    tabs->setFocus();
    // Two presses go from page 1 to page 3.
    QTest::keyClick(tabs, Qt::Key_Right);
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 3);
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), 2);
    QTest::keyClick(tabs, Qt::Key_Left);
    QTest::keyClick(tabs, Qt::Key_Left);
    // From page 2 the three presses give 1, 0 and 0, so the keys do not wrap round to the last
    // page.
    QTest::keyClick(tabs, Qt::Key_Left);  // the first page stays in front
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// Escape and the frame's close button act as Cancel.
TEST(OptionsWindow, EscapeAndClosingTheFrameEndWithoutWriting) {
    for (bool escape : {true, false}) {
        // No settings are given, so a Kestrove.ini found afterwards could come only from a save.
        RunningWindow w;
        w.start();
        if (escape)
            QTest::keyClick(w.control<QCheckBox>("IncHIRTAsCB"), Qt::Key_Escape);
        else
            w.form->close();
        EXPECT_FALSE(w.form->isVisible()) << (escape ? "Escape" : "frame");
        EXPECT_FALSE(std::filesystem::exists(w.folder / "Kestrove.ini"));
        EXPECT_TRUE(w.dialogs.calls.empty());
    }
}

// Enter presses OK unless another button has the focus.
TEST(OptionsWindow, EnterPressesOkOrTheFocusedButton) {
    RunningWindow w;
    w.start();
    w.frontPage("TSSpatial");
    auto* preset = w.control<QPushButton>("PresetM23");
    // With this button in focus, Enter has to press it and leave OK alone, so the window stays
    // open.
    preset->setFocus();
    QTest::keyClick(preset, Qt::Key_Return);
    EXPECT_EQ(latitudes(w), "56/51");
    EXPECT_TRUE(w.form->isVisible());
    // Enter on the list below reaches OK, which opens the save dialog at once, so its cancelling
    // answer has to be waiting.
    w.dialogs.saveAnswers.push_back(std::nullopt);
    auto* north = w.control<QComboBox>("OmitNorthOfDE");
    north->setFocus();
    QTest::keyClick(north, Qt::Key_Return);
    // Exactly one call in all, which also shows that the first Enter did not press OK.
    EXPECT_EQ(w.dialogs.calls, (std::vector<std::string>{"save: UK_1226.sua"}));
    EXPECT_FALSE(w.form->isVisible());
}

// The controls the Tab key visits from the tab control round to it again; a radio button
// is named by its group, one visit per group.
std::vector<std::string> tabChain(const RunningWindow& w) {
    std::vector<std::string> visited;
    auto* tabs = w.control<PageControl>("PageControl1");
    tabs->setFocus(Qt::TabFocusReason);
    // The limit ends the walk if the focus never comes back to the tab control; the longest order
    // expected below has 13 names.
    for (int i = 0; i < 40; ++i) {
        // Asks the window for its own focus child, which is known even when the window is not the
        // active one.
        QWidget* focus = w.form->focusWidget();
        if (!focus) break;
        bool radio = qobject_cast<QRadioButton*>(focus) != nullptr;
        std::string name = (radio ? focus->parentWidget() : focus)->objectName().toStdString();
        // Equal names next to each other are merged. A control met again later, after others, is
        // listed a second time and fails the comparison.
        if (visited.empty() || visited.back() != name) visited.push_back(name);
        QTest::keyClick(focus, Qt::Key_Tab);
        // Stops before the tab control would be listed twice.
        if (w.form->focusWidget() == tabs) break;
    }
    return visited;
}

TEST(OptionsWindow, TabKeyVisitsTheControlsOfTheFrontPageInTheirOrder) {
    using Names = std::vector<std::string>;
    RunningWindow w;
    w.start();
    EXPECT_EQ(tabChain(w), (Names{"PageControl1", "RGMicrolight", "RGUnlicenced", "RGATZs", "RGILS",
                                  "OutputFormatDE", "IncHIRTAsCB", "IncRTMsCB", "IncGVSsCB",
                                  "IncMATZsCB", "OKButton", "CancelButton", "MapButton"}));
    // The walk ends with the focus on the tabs. On this page the middle of the order changes,
    // while OK, Cancel and Map still close it.
    w.frontPage("TSSpatial");
    EXPECT_EQ(tabChain(w),
              (Names{"PageControl1", "ExcludeAboveCB", "OmitNorthOfDE", "OmitSouthOfDE",
                     "PresetAll", "PresetN23", "PresetM23", "PresetS23", "PresetN12", "PresetS12",
                     "OKButton", "CancelButton", "MapButton"}));
}

}  // namespace
}  // namespace kestrove::testing
