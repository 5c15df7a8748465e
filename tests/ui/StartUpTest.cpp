/*
 * Drives the options window through its start-up and reads the outcome back from the controls, the
 * model, the recorded dialog calls and the files left in the folder. Each window test builds a
 * RunningWindow, optionally with settings text, and changes its folder before start-up if it needs
 * to. It then either calls start(), which goes through the welcome step to the end, or calls
 * enter() and show() itself in order to act while the welcome step runs. In that second case the
 * test waits for startUpDone() before checking results, because start-up finishes only as events
 * are processed. The centring arithmetic is also checked on its own, without a window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <algorithm>

#include "WindowTestSupport.h"
#include "ui/CheckList.h"
#include "ui/RadioGroup.h"

namespace kestrove::testing {
namespace {

std::string chosen(const RadioGroup* group) {
    for (QRadioButton* button : group->buttons()) {
        if (button->isChecked()) return shown(button->text());
    }
    return "<none>";
}

// Pairs the two flags so that one comparison checks both; an item can be unchecked yet still open
// to the user, or unchecked and greyed out.
struct ItemState {
    bool checked;
    bool enabled;
    bool operator==(const ItemState&) const = default;
};

// The row must exist: QListWidget::item() gives null outside the list, and the result is used at
// once. A partially checked item would count as unchecked.
ItemState itemState(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    return {item->checkState() == Qt::Checked, (item->flags() & Qt::ItemIsEnabled) != 0};
}

// Everything the Fixed Sectors, Gliding Clubs and Spatial tabs show, as one readable text.
std::string optionsShown(const RunningWindow& w) {
    // The lines follow the order of the name arrays below, so the expected texts in the tests must
    // keep that same order.
    std::string text;
    for (const char* name :
         {"OutputFormatDE", "OmitNorthOfDE", "OmitSouthOfDE", "HomeClubSelection"})
        text += std::string(name) + "=" + shown(w.control<QComboBox>(name)->currentText()) + "\n";
    for (const char* name : {"RGUnlicenced", "RGMicrolight", "RGATZs", "RGILS"})
        text += std::string(name) + "=" + chosen(w.control<RadioGroup>(name)) + "\n";
    // Only checked boxes add a line. An unchecked box is therefore asserted by its absence: a box
    // wrongly switched on adds a line and breaks the comparison.
    for (const char* name :
         {"IncHIRTAsCB", "IncRTMsCB", "IncGVSsCB", "IncMATZsCB", "ExcludeGCCB", "ExcludeAboveCB"})
        if (w.control<QCheckBox>(name)->isChecked()) text += std::string(name) + " checked\n";
    return text;
}

// Of the six check boxes, only IncMATZsCB is on without settings, which gives the other tests a
// baseline: any other box found checked there was switched on by the settings.
TEST(StartUp, AcceptWithoutSettingsShowsTheDefaults) {
    RunningWindow w;
    w.start();
    EXPECT_EQ(optionsShown(w),
              "OutputFormatDE=TNP (Comments and INCLUDE controls)\n"
              "OmitNorthOfDE=59\n"
              "OmitSouthOfDE=50\n"
              "HomeClubSelection=<None Selected>\n"
              "RGUnlicenced=Remove from File\n"
              "RGMicrolight=Remove from File\n"
              "RGATZs=As AIP\n"
              "RGILS=As ATZ\n"
              "IncMATZsCB checked\n");
    EXPECT_EQ(w.control<PageControl>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(shown(w.form->windowTitle()), "UK Kestrove 1226");
    EXPECT_EQ(w.welcomeShown, 1);
    EXPECT_TRUE(w.dialogs.calls.empty());
    EXPECT_TRUE(w.form->isVisible());
}

TEST(StartUp, SavedSettingsShowInTheControlsAndLists) {
    // The values differ from the defaults wherever the text can show it: NoMATZs removes the
    // IncMATZsCB line, and 59 and 50 become 56 and 51. HOME is written in lower case, yet the list
    // shows "Tarnside GC", so the club is matched without regard to case.
    RunningWindow w(
        crlf({"[GENERALSection]", "HIRTAs",           "NoMATZs",      "MICRO=0",
              "NONATZ=1",         "[WAVEBOXSection]", "Glen AvonM",   "Glen AvonB",
              "Black FellM",      "[LOASection]",     "Harrowby CTA", "[RAAOmit]",
              "Fenmoor",          "[SpacialSection]", "SOoba",        "SOono=56",
              "SOoso=51",         "[GlidingSection]", "NoGC",         "HOME=tarnside gc",
              "[OUTPUTSection]",  "ATZasD",           "ILSomit",      "OAIR"}));
    w.start();
    EXPECT_EQ(optionsShown(w),
              "OutputFormatDE=Open Air\n"
              "OmitNorthOfDE=56\n"
              "OmitSouthOfDE=51\n"
              "HomeClubSelection=Tarnside GC\n"
              "RGUnlicenced=Enter as Class G\n"
              "RGMicrolight=Enter as Class D\n"
              "RGATZs=Lift to Class D\n"
              "RGILS=Omit\n"
              "IncHIRTAsCB checked\n"
              "ExcludeGCCB checked\n"
              "ExcludeAboveCB checked\n");
    auto* waves = w.control<QListWidget>("CLBWaveBox");
    // Stops the test here if the list is short, since itemState() would otherwise use a null item.
    ASSERT_EQ(waves->count(), 8);
    EXPECT_EQ(shown(waves->item(1)->text()), "Glen Avon Boundary");
    // An area and its boundaries take neighbouring rows. Glen Avon is saved with both M and B, so
    // rows 0 and 1 are checked. Black Fell has only M, so row 3 is unchecked but enabled, while a
    // boundary row whose area is off is disabled as well.
    EXPECT_EQ(itemState(waves, 0), (ItemState{true, true}));
    EXPECT_EQ(itemState(waves, 1), (ItemState{true, true}));
    EXPECT_EQ(itemState(waves, 2), (ItemState{true, true}));    // Black Fell
    EXPECT_EQ(itemState(waves, 3), (ItemState{false, true}));   // without its boundaries
    EXPECT_EQ(itemState(waves, 5), (ItemState{false, false}));  // Tweedside not saved
    auto* loas = w.control<QListWidget>("CLBLoA");
    EXPECT_EQ(shown(loas->item(0)->text()), "Harrowby CTA");
    EXPECT_EQ(itemState(loas, 0), (ItemState{true, true}));
    EXPECT_EQ(itemState(loas, 1), (ItemState{false, true}));
    // This section works the other way round from the LOA one: a name listed under [RAAOmit] is
    // unchecked, and one not listed stays checked.
    auto* raas = w.control<QListWidget>("CLBRAA");
    EXPECT_EQ(shown(raas->item(0)->text()), "Fenmoor");
    EXPECT_EQ(itemState(raas, 0), (ItemState{false, true}));
    EXPECT_EQ(itemState(raas, 1), (ItemState{true, true}));
    // Checks that the choice reached the model and not just the combo box.
    EXPECT_EQ(w.model().options.HomeClubIndex, 9);
}

TEST(StartUp, MissingMasterFileIsShownAndTheDefaultsStand) {
    RunningWindow w(crlf({"HIRTAs"}));
    // Must come after the constructor, which sets up the folder, and before start(), which reads
    // the file.
    std::filesystem::remove(w.folder / "KestroveDataSource.sua");
    w.start();
    ASSERT_EQ(w.dialogs.calls.size(), 1u);
    EXPECT_TRUE(w.dialogs.calls[0].starts_with("error: ")) << w.dialogs.calls[0];
    EXPECT_NE(w.dialogs.calls[0].find("KestroveDataSource.sua"), std::string::npos);
    EXPECT_TRUE(w.form->isVisible());
    // This box is off by default, so finding it checked proves the settings are still applied when
    // the master file cannot be read.
    EXPECT_TRUE(w.control<QCheckBox>("IncHIRTAsCB")->isChecked());
    // These entries do not depend on the master file, whereas the wave list is filled from it and
    // stays empty.
    EXPECT_EQ(w.control<QComboBox>("OmitSouthOfDE")->count(), 9);
    EXPECT_EQ(w.control<QListWidget>("CLBWaveBox")->count(), 0);
}

// Rejecting still runs the rest of the start-up, then the window closes and nothing is
// written, whether or not a settings file was there.
TEST(StartUp, RejectedDisclaimerClosesTheWindowAndWritesNothing) {
    for (bool withSettings : {false, true}) {
        RunningWindow w(withSettings ? crlf({"HIRTAs"}) : "");
        w.start(TStartForm::kRejected);
        EXPECT_FALSE(w.form->isVisible());
        EXPECT_EQ(shown(w.form->windowTitle()), "UK Kestrove 1226");
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(w.folder.path()))
            files.push_back(entry.path().filename().string());
        // Directory iteration has no defined order. After sorting, "Kestrove.ini" comes before
        // "KestroveDataSource.sua" because '.' sorts before 'D', hence the insertion at the front
        // below.
        std::sort(files.begin(), files.end());
        std::vector<std::string> expected{"KestroveDataSource.sua"};
        if (withSettings) expected.insert(expected.begin(), "Kestrove.ini");
        EXPECT_EQ(files, expected);
        if (withSettings) {
            // The list of names cannot reveal a file rewritten in place, so the bytes are compared
            // too.
            EXPECT_EQ(readBytes(w.folder / "Kestrove.ini"), crlf({"HIRTAs"}));
        }
    }
}

// Qt activates the window again after each dialog over it; only the first starts up.
TEST(StartUp, RunsOnTheFirstActivationOnly) {
    RunningWindow w;
    w.start();
    // A change made after start-up, which has to survive the later activations.
    toggleItem(w.control<QListWidget>("CLBWaveBox"), 0);
    for (int i = 0; i < 2; ++i) {
        // Sent straight to the window, so the result does not hang on how the platform hands out
        // focus. Processing events afterwards gives any start-up work queued by the activation a
        // chance to run before the checks.
        QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
        QApplication::sendEvent(w.form.get(), &deactivate);
        QApplication::sendEvent(w.form.get(), &activate);
        QApplication::processEvents();
    }
    EXPECT_EQ(w.welcomeShown, 1);
    EXPECT_TRUE(w.model().waveBoxes[0].Enabled);
}

TEST(StartUp, WelcomeDialogIsShownModallyAndEnterAcceptsIt) {
    RunningWindow w;
    w.enter();
    bool wasModal = false;
    bool acceptHadFocus = false;
    // Polls from inside the welcome dialog's own event loop once it runs.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!w.welcome.isVisible()) return;
        // Stopped before the key press, so the dialog is answered once and no later tick
        // overwrites the recorded values.
        answer.stop();
        wasModal = QApplication::activeModalWidget() == &w.welcome;
        QWidget* focus = w.welcome.focusWidget();
        acceptHadFocus = focus && focus->objectName() == "AcceptButton";
        if (focus) QTest::keyClick(focus, Qt::Key_Return);
        // A dialog still open here would hang the test; closing it makes it fail instead.
        if (w.welcome.isVisible()) w.welcome.done(0);
    });
    // Has to run before the window is shown: the dialog blocks in its own event loop, and only a
    // timer already started can act inside it.
    answer.start();
    w.form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form->startUpDone(); }, 5000));
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(acceptHadFocus);
    EXPECT_FALSE(w.welcome.isVisible());
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_EQ(w.control<QListWidget>("CLBWaveBox")->count(), 8);
}

TEST(WindowPlacement, HalvesTheDifferencesTruncatingTowardZero) {
    // The expected corner is the base corner plus half of base size minus frame size. In the first
    // case 480 - 389 = 91 gives 45 and 317 + 45 = 362; 623 - 499 = 124 gives 62 and 92 + 62 = 154.
    // The last case tells truncation from rounding down, which would give (-22, -31) instead of
    // (-21, -30).
    const struct {
        QRect frame, base;
        QPoint expected;
    } cases[] = {
        {{0, 0, 389, 499}, {317, 92, 480, 623}, {362, 154}},  // differences 91 and 124
        {{0, 0, 10, 10}, {0, 0, 13, 17}, {1, 3}},             // odd: the half pixel is lost
        {{0, 0, 480, 623}, {100, 100, 389, 499}, {55, 38}},   // -91 gives -45, -124 gives -62
        {{0, 0, 12, 12}, {-20, -30, 9, 11}, {-21, -30}},      // -3 gives -1, -1 gives 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredOn(c.frame, c.base), c.expected)
            << c.frame.width() << "x" << c.frame.height() << " over " << c.base.width() << "x"
            << c.base.height();
}

// Both frames alike: the entry puts the options window 45 right and 62 below the welcome
// dialog; the start-up puts the welcome dialog there and the options window as far again.
TEST(WindowPlacement, EntryAndStartUpCentreTheWindowsOnEachOther) {
    RunningWindow w;
    w.enter();
    // The offsets 45 and 62 are those of the first case in the table above.
    EXPECT_EQ(w.form->frameGeometry().topLeft(), QPoint(317 + 45, 92 + 62));
    QPoint welcomeDuringStartUp;
    // The position is read inside the callback because the options window is moved again only
    // after the welcome step returns. Across the test the left edge goes 317, 362, 407 and the top
    // edge 92, 154, 216.
    w.form->setShowWelcome([&] {
        welcomeDuringStartUp = w.welcome.frameGeometry().topLeft();
        return TStartForm::kAccepted;
    });
    w.form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form->startUpDone(); }, 5000));
    EXPECT_EQ(welcomeDuringStartUp, QPoint(362, 154));
    EXPECT_EQ(w.form->frameGeometry().topLeft(), QPoint(362 + 45, 154 + 62));
}

}  // namespace
}  // namespace kestrove::testing
