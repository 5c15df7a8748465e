/*
 * Checks what the program shows of itself: its icon, the About box, and its answers on the command
 * line. The icon and About tests run inside the test process, with the options window where one is
 * needed. The command line test starts the built program as a process of its own and reads its
 * exit status and output, since that has to work before any window exists.
 */
#include <gtest/gtest.h>

#include <QMessageBox>

#include "CliSupport.h"
#include "ModalSupport.h"
#include "WindowTestSupport.h"
#include "ui/AboutBox.h"
#include "ui/AnsiText.h"
#include "ui/CommandLine.h"
#include "ui/ProgramIdentity.h"

namespace kestrove::testing {
namespace {

TEST(ProgramIdentity, WindowsCarryTheIconInTheMenusSizes) {
    // This changes the one application object that the tests share, so the icon and name stay set
    // for tests that run later in the same process.
    applyProgramIdentity(*qApp);
    QIcon icon = QApplication::windowIcon();
    for (int size : {48, 128, 256}) {
        // This asks for the sizes the icon holds as pictures; pixmap() alone might hand back a
        // scaled one.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        // Drawn from its own picture of that size, not scaled from another.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
    }
    EXPECT_EQ(QGuiApplication::desktopFileName(), kAppId);
    RunningWindow w;
    w.start();
    // The window should show the same icon as the application.
    EXPECT_EQ(w.form->windowIcon().availableSizes(), icon.availableSizes());
}

TEST(AboutBox, ShowsTheVersionWithTheAmendmentLoaded) {
    const std::filesystem::path folder = "/home/pilot/airspace";
    // The amendment number is taken from the caption: "UK Kestrove 1226" gives 1226, and a caption
    // without a number gives "none loaded".
    QString loaded = aboutText("UK Kestrove 1226", folder);
    EXPECT_TRUE(loaded.contains("<b>Kestrove " KESTROVE_VERSION "</b>")) << loaded.toStdString();
    EXPECT_TRUE(loaded.contains("Master file amendment: 1226<br>")) << loaded.toStdString();
    EXPECT_TRUE(loaded.contains("Working folder: " + shownPath(folder))) << loaded.toStdString();
    // What the program does, not what the welcome dialog's words of old say.
    EXPECT_TRUE(
        loaded.contains("reads the master airspace file KestroveDataSource.sua in the "
                        "working folder"))
        << loaded.toStdString();
    EXPECT_FALSE(loaded.contains("embedded")) << loaded.toStdString();
    // Before a scan, or after one that failed, the caption has no amendment.
    for (const char* caption : {"UK Kestrove", "UK Kestrove "})
        EXPECT_TRUE(aboutText(caption, folder).contains("Master file amendment: none loaded"))
            << caption;
}

TEST(AboutBox, OpensWithF1OverTheOptionsWindow) {
    RunningWindow w;
    w.start();
    // Has to come before the key press, because it gives the window its F1 action.
    addAboutBox(*w.form, w.folder.path());
    QString text, title;
    bool acted = false;
    whileModal<bool>(
        [&] {
            // The box runs its own event loop inside this call, so the key press does not return
            // until the timer in whileModal has read and closed the box.
            QTest::keyClick(w.form.get(), Qt::Key_F1);
            return true;
        },
        [&](QWidget& d) {
            auto* box = qobject_cast<QMessageBox*>(&d);
            // On failure this leaves just the lambda; whileModal still closes the box and the test
            // goes on.
            ASSERT_NE(box, nullptr);
            text = box->text();
            title = box->windowTitle();
        },
        acted);
    // Without a box the texts would be empty, so the test stops here with the real cause.
    ASSERT_TRUE(acted);
    EXPECT_EQ(title, "About Kestrove");
    EXPECT_TRUE(text.contains("Master file amendment: 1226")) << text.toStdString();
    // The caption stays the master file's.
    EXPECT_EQ(shown(w.form->windowTitle()), "UK Kestrove 1226");
    // With this policy Qt builds the right-click menu from the window's own actions.
    EXPECT_EQ(w.form->contextMenuPolicy(), Qt::ActionsContextMenu);
}

// The program itself: help and version need no display; a usage error is status 2.
TEST(WindowProgram, AnswersHelpAndVersionWithoutADisplayAndRefusesBadArguments) {
    ScratchFolder scratch;
    // Takes the display settings out of the environment, so a start that tried to open a window
    // first would not get as far as answering.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    CliResult version = runCli("--version", scratch.path(), KESTROVE_WINDOW, noDisplay);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kestrove " KESTROVE_VERSION "\n");
    CliResult help = runCli("--help", scratch.path(), KESTROVE_WINDOW, noDisplay);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, kWindowUsage);
    // The missing folder is put in quotes so that a path with spaces stays one argument.
    const struct {
        std::string arguments;
        std::string message;
    } refused[] = {
        {"-x", "kestrove: unknown option -x\n"},
        {"one two", "kestrove: more than one folder named\n"},
        {"'" + (scratch / "missing").string() + "'",
         "kestrove: " + (scratch / "missing").string() + ": no such folder\n"},
    };
    for (const auto& c : refused) {
        CliResult result =
            runCli(c.arguments, scratch.path(), KESTROVE_WINDOW, "env QT_QPA_PLATFORM=offscreen");
        EXPECT_EQ(result.status, 2) << c.arguments;
        // Looks for the message within the error output, so other lines there do not matter.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace kestrove::testing
