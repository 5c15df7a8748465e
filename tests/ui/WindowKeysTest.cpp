// The keys a pilot works the options window with: Ctrl+Tab and Ctrl+Shift+Tab turn the pages
// wherever the focus is, Tab enters a radio group at its chosen item, and the focused button
// shows that it has the focus.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "WindowTestSupport.h"
#include "ui/RadioGroup.h"

namespace kestrove::testing {
namespace {

QWidget* focused(const RunningWindow& w) {
    return w.form->focusWidget();
}

// Ctrl+Shift+Tab as QTest types it (Tab with Shift) and as a keyboard sends it (Backtab).
void pressBack(QWidget* target, bool asBacktab) {
    QTest::keyClick(target, asBacktab ? Qt::Key_Backtab : Qt::Key_Tab,
                    Qt::ControlModifier | Qt::ShiftModifier);
}

TEST(WindowKeys, CtrlTabTurnsThePagesFromWhereverTheFocusIs) {
    RunningWindow w;
    w.start();
    auto* tabs = w.control<PageControl>("PageControl1");
    for (const char* start : {"IncMATZsCB", "OKButton", "CancelButton", "PageControl1"}) {
        tabs->setCurrentIndex(0);
        w.control<QWidget>(start)->setFocus(Qt::TabFocusReason);
        // Round all the pages and back again, each press from wherever the last one left the
        // focus.
        for (int press = 1; press <= tabs->count() + 1; ++press) {
            QTest::keyClick(focused(w), Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(tabs->currentIndex(), press % tabs->count()) << "from " << start;
        }
        for (int press = 1; press <= tabs->count() + 1; ++press) {
            pressBack(focused(w), press % 2 == 0);
            EXPECT_EQ(tabs->currentIndex(), (tabs->count() + 1 - press) % tabs->count())
                << "back from " << start;
        }
        ASSERT_NE(focused(w), nullptr);
    }
}

// The focus on a page goes with the turn to the first control of the new page; the focus on
// a button below the pages stays there.
TEST(WindowKeys, TheFocusOnAPageMovesToTheNextPage) {
    RunningWindow w;
    w.start();
    w.control<QCheckBox>("IncMATZsCB")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(w), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(w)->objectName(), "CLBWaveBox");
    w.control<QWidget>("OKButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(w), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(w)->objectName(), "OKButton");
    EXPECT_EQ(w.control<PageControl>("PageControl1")->currentIndex(), 2);
}

std::string focusedItem(const RunningWindow& w) {
    auto* radio = qobject_cast<QRadioButton*>(focused(w));
    if (!radio) return "not a radio button: " + focused(w)->objectName().toStdString();
    return radio->parentWidget()->objectName().toStdString() + "/" + shown(radio->text());
}

TEST(WindowKeys, TabEntersARadioGroupAtItsChosenItem) {
    RunningWindow w(crlf({"[GENERALSection]", "MICRO=1"}));
    w.start();
    w.control<PageControl>("PageControl1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(w), Qt::Key_Tab);
    EXPECT_EQ(focusedItem(w), "RGMicrolight/Enter as Class G");
    // Space on the chosen item leaves the choice as it was.
    QTest::keyClick(focused(w), Qt::Key_Space);
    EXPECT_EQ(w.control<RadioGroup>("RGMicrolight")->position(), 1);
    QTest::keyClick(focused(w), Qt::Key_Tab);
    EXPECT_EQ(focusedItem(w), "RGUnlicenced/Remove from File");
    QTest::keyClick(focused(w), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedItem(w), "RGMicrolight/Enter as Class G");
    // The arrow keys still move the choice; Tab then comes back to the new one.
    QTest::keyClick(focused(w), Qt::Key_Up);
    EXPECT_EQ(w.control<RadioGroup>("RGMicrolight")->position(), 0);
    QTest::keyClick(focused(w), Qt::Key_Tab);
    QTest::keyClick(focused(w), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedItem(w), "RGMicrolight/Enter as Class D");
}

QImage looks(QWidget* button) {
    QApplication::processEvents();
    return button->grab().toImage();
}

// A default button with the focus looks other than the same default button without it.
TEST(WindowKeys, TheFocusedButtonLooksOtherThanTheDefaultButton) {
    RunningWindow w;
    w.start();
    for (const char* name : {"OKButton", "CancelButton"}) {
        auto* button = w.control<QPushButton>(name);
        w.control<QCheckBox>("IncHIRTAsCB")->setFocus(Qt::TabFocusReason);
        button->setDefault(true);
        const QImage withoutFocus = looks(button);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus() && button->isDefault()) << name;
        EXPECT_NE(looks(button), withoutFocus) << name;
    }
}

}  // namespace
}  // namespace kestrove::testing
