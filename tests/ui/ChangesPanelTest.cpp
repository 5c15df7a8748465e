// What changed since the master of the last output, in the map window: offered when the kept
// master has another amendment than the folder's, listed as kestrove-cli --changes lists it
// with the saved choices at the top, each change shown on the map when clicked; a master
// chosen by hand compared the same way; OK keeps the master its output was made from.
#include <gtest/gtest.h>

#include <QLabel>

#include "WindowTestSupport.h"
#include "ui/ChangesPanel.h"
#include "ui/KeptMasters.h"
#include "ui/MapView.h"
#include "ui/MapWindow.h"

namespace kestrove::testing {
namespace {

// A working folder with the new master of a dozen edits and its settings; the old master
// kept as if the last output had been made from it.
struct ChangesWorkingFolder {
    ScratchFolder folder;
    explicit ChangesWorkingFolder(bool keepOld) {
        for (const char* name : {"KestroveDataSource.sua", "Kestrove.ini"})
            std::filesystem::copy_file(fixturePath("changes-dozen") / name, folder / name);
        if (!keepOld) return;
        std::filesystem::create_directories(keptMasterFile(folder.path()).parent_path());
        std::filesystem::copy_file(fixturePath("changes-dozen/old.sua"),
                                   keptMasterFile(folder.path()));
    }
    ~ChangesWorkingFolder() {
        std::filesystem::remove_all(keptMasterFile(folder.path()).parent_path());
    }
};

std::vector<std::string> rows(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

// The report's lines past its heading and counts, without its blank lines.
std::vector<std::string> reportedLines() {
    std::vector<std::string> lines;
    int blanks = 0;
    for (const std::string& line :
         splitLines(readBytes(fixturePath("changes-dozen/expected-report.txt")))) {
        if (line.empty())
            ++blanks;
        else if (blanks >= 2)
            lines.push_back(line);
    }
    return lines;
}

void clickRow(QListWidget* list, const std::string& begins) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().toStdString().starts_with(begins)) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(i)).center());
            return;
        }
    }
    FAIL() << "no row " << begins;
}

TEST(ChangesPanel, ListsTheChangesSinceTheKeptMasterAsTheReportDoesAndShowsEach) {
    ChangesWorkingFolder work(true);
    TMapForm map(work.folder.path());
    map.show();
    auto* offer = map.findChild<QPushButton*>("ChangesOfferButton");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->text(), "Changes since amendment 1226");
    QTest::mouseClick(offer, Qt::LeftButton);
    ChangesPanel* panel = map.changes();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(map.view()->isVisible());
    EXPECT_TRUE(
        panel->findChild<QLabel*>("ChangesTitle")
            ->text()
            .startsWith("Changes from amendment 1226 to amendment 0127\nAirspaces: 2 added"));

    const std::vector<std::string> expected = reportedLines();
    ASSERT_EQ(expected.front(), "Saved choices that no longer match");
    EXPECT_EQ(rows(panel->list()), expected);

    clickRow(panel->list(), "  split ");
    MapView* view = panel->view();
    ASSERT_GE(view->selected(), 0);
    const MapAirspace& shown = view->scene()->airspaces[static_cast<std::size_t>(view->selected())];
    EXPECT_EQ(shown.airspace.name, "GLENVAIR CTA 2 EAST");
    EXPECT_EQ(shown.change, "split");
    EXPECT_TRUE(shown.bounds.intersects({view->centre().x() - 1, view->centre().y() - 1,
                                         view->centre().x() + 1, view->centre().y() + 1, false}));

    QTest::mouseClick(panel->findChild<QPushButton*>("ChangesBackButton"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(map.view()->isVisible());
    EXPECT_TRUE(offer->isVisible());
}

TEST(ChangesPanel, ComparesWithAMasterChosenByHandAndTellsOneThatCannotBeRead) {
    ChangesWorkingFolder work(false);
    TMapForm map(work.folder.path());
    map.show();
    auto* offer = map.findChild<QPushButton*>("ChangesOfferButton");
    EXPECT_EQ(offer->text(), "Compare masters...");
    ChangesPanel* panel = map.changes();
    std::filesystem::path chosen = work.folder / "missing.sua";
    panel->setMasterChooser([&chosen] { return chosen; });
    QTest::mouseClick(offer, Qt::LeftButton);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->findChild<QLabel*>("ChangesTitle")->text(), "No comparison could be made:");
    ASSERT_EQ(panel->list()->count(), 1);
    EXPECT_TRUE(panel->list()->item(0)->text().contains("missing.sua"));

    chosen = fixturePath("changes-dozen/old.sua");
    QTest::mouseClick(panel->findChild<QPushButton*>("ChangesCompareButton"), Qt::LeftButton);
    EXPECT_EQ(rows(panel->list()), reportedLines());
}

TEST(ChangesPanel, OkKeepsTheMasterTheOutputWasMadeFrom) {
    RunningWindow w;
    const std::filesystem::path kept = keptMasterFile(w.folder.path());
    w.start();
    w.dialogs.saveAnswers.push_back(w.folder / "out.sua");
    w.click("OKButton");
    EXPECT_EQ(readBytes(kept), readBytes(w.folder / "KestroveDataSource.sua"));
    EXPECT_NE(kept.string().find(w.folder.path().string()), 0u) << "kept outside the folder";
    std::filesystem::remove_all(kept.parent_path());
}

}  // namespace
}  // namespace kestrove::testing
