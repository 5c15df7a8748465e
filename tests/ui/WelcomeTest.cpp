/*
 * Opens the welcome dialog once for each row of a table and checks which answer comes back from
 * exec(). A row pairs one user action, by key, by mouse or by closing the frame, with the result
 * it must give. Because exec() holds the caller until the dialog is answered, whileModal is given
 * both the call and the action to carry out meanwhile.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "ModalSupport.h"
#include "ui/Welcome.h"

namespace kestrove::testing {
namespace {

// Looked up again for each key, since Tab moves the focus between two presses of the same action.
QWidget* focused(QWidget& dialog) {
    return dialog.focusWidget();
}

TEST(WelcomeDialog, AcceptAndRejectByEveryWayTheUserHas) {
    const struct {
        const char* what;
        std::function<void(QWidget&)> act;
        int expected;
    } cases[] = {
        {"Enter as it opens presses Accept, which has the focus",
         [](QWidget& d) { QTest::keyClick(focused(d), Qt::Key_Return); }, TStartForm::kAccepted},
        {"clicking Accept",
         [](QWidget& d) {
             QTest::mouseClick(d.findChild<QPushButton*>("AcceptButton"), Qt::LeftButton);
         },
         TStartForm::kAccepted},
        {"clicking Reject",
         [](QWidget& d) {
             QTest::mouseClick(d.findChild<QPushButton*>("RejectButton"), Qt::LeftButton);
         },
         TStartForm::kRejected},
        {"Escape", [](QWidget& d) { QTest::keyClick(focused(d), Qt::Key_Escape); },
         TStartForm::kRejected},
        {"Tab to Reject, then Enter",
         [](QWidget& d) {
             QTest::keyClick(focused(d), Qt::Key_Tab);
             ASSERT_EQ(focused(d)->objectName(), "RejectButton");
             QTest::keyClick(focused(d), Qt::Key_Return);
         },
         TStartForm::kRejected},
        {"Enter while no button has the focus",
         [](QWidget& d) {
             // With the focus cleared the key goes to the dialog itself, and the answer must then
             // be a rejection, not an acceptance.
             focused(d)->clearFocus();
             QTest::keyClick(&d, Qt::Key_Return);
         },
         TStartForm::kRejected},
        {"closing the frame", [](QWidget& d) { d.close(); }, TStartForm::kRejected},
    };
    for (const auto& c : cases) {
        // A new dialog for each row, so that no focus or result carries over.
        TStartForm welcome;
        bool acted = false;
        int result = whileModal<int>([&] { return welcome.exec(); }, c.act, acted);
        EXPECT_TRUE(acted) << c.what;
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_FALSE(welcome.isVisible()) << c.what;
    }
}

}  // namespace
}  // namespace kestrove::testing
