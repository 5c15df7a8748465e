#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include "ModalSupport.h"
#include "TestSupport.h"
#include "ui/AnsiText.h"
#include "ui/CommandLine.h"
#include "ui/WorkingFolder.h"

namespace kestrove::testing {
namespace {

TEST(CommandLine, TakesOneFolderAndAnswersHelpAndVersionFirst) {
    using Action = CommandLine::Action;
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::optional<std::string> folder;
        std::string problem;
    } cases[] = {
        {{}, Action::Start, std::nullopt, ""},
        {{"/home/pilot/airspace"}, Action::Start, "/home/pilot/airspace", ""},
        {{"--", "-odd name"}, Action::Start, "-odd name", ""},
        {{"-"}, Action::Start, "-", ""},
        {{"--help"}, Action::ShowHelp, std::nullopt, ""},
        {{"folder", "-h"}, Action::ShowHelp, std::nullopt, ""},
        {{"-platform", "offscreen", "--version"}, Action::ShowVersion, std::nullopt, ""},
        {{"-x"}, Action::Refuse, std::nullopt, "unknown option -x"},
        {{"one", "two"}, Action::Refuse, std::nullopt, "more than one folder named"},
    };
    for (const auto& c : cases) {
        CommandLine read = readCommandLine(c.arguments);
        std::string shown = c.arguments.empty() ? "<none>" : c.arguments.front();
        EXPECT_EQ(read.action, c.action) << shown;
        EXPECT_EQ(read.folder, c.folder) << shown;
        EXPECT_EQ(read.problem, c.problem) << shown;
    }
}

// Folders with and without a master file, a settings store of their own, and the current
// folder moved to one without a master file for the test's length.
struct Folders {
    ScratchFolder root;
    std::filesystem::path withMaster = root / "with";
    std::filesystem::path otherWithMaster = root / "other";
    std::filesystem::path without = root / "without";
    std::filesystem::path previous = std::filesystem::current_path();
    QSettings settings{QString::fromStdString((root / "settings.ini").string()),
                       QSettings::IniFormat};

    Folders() {
        for (const auto& folder : {withMaster, otherWithMaster, without})
            std::filesystem::create_directories(folder);
        writeBytes(withMaster / "KestroveDataSource.sua", "*UK_1226.sua\r\n");
        writeBytes(otherWithMaster / "KestroveDataSource.sua", "*UK_1226.sua\r\n");
        std::filesystem::current_path(without);
    }
    ~Folders() { std::filesystem::current_path(previous); }
};

TEST(WorkingFolder, NamedThenCurrentWithMasterThenLastUsedWithMaster) {
    Folders f;
    const std::filesystem::path none;
    const struct {
        const char* name;
        std::optional<std::filesystem::path> named;
        std::filesystem::path current;
        std::optional<std::filesystem::path> lastUsed;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"named, even without a master file", f.without, f.withMaster, f.withMaster, f.without},
        {"current with a master file", std::nullopt, f.withMaster, f.otherWithMaster, f.withMaster},
        {"last used", std::nullopt, f.without, f.otherWithMaster, f.otherWithMaster},
        {"last used without a master file", std::nullopt, f.without, f.without, std::nullopt},
        {"nothing to go by", std::nullopt, f.without, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folderWithoutAsking({c.named, c.current, c.lastUsed}), c.expected) << c.name;
}

// The questions as a test answers them: the texts explained and the folders chosen in turn.
struct ScriptedQuestions {
    std::vector<QString> explained;
    std::vector<std::optional<std::filesystem::path>> choices;
    bool goOn = true;

    FolderQuestions questions() {
        return {.explain =
                    [this](const QString& text) {
                        explained.push_back(text);
                        return goOn;
                    },
                .choose = [this]() -> std::optional<std::filesystem::path> {
                    if (choices.empty()) return std::nullopt;
                    auto chosen = choices.front();
                    choices.erase(choices.begin());
                    return chosen;
                }};
    }
};

TEST(WorkingFolder, AsksUntilTheChosenFolderHoldsTheMasterFileAndRemembersIt) {
    Folders f;
    ScriptedQuestions asked;
    asked.choices = {f.without, f.withMaster};
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, asked.questions()), f.withMaster);
    ASSERT_EQ(asked.explained.size(), 2u);
    EXPECT_TRUE(
        asked.explained[0].startsWith("Kestrove works in a folder that holds the master "
                                      "airspace file KestroveDataSource.sua."))
        << asked.explained[0].toStdString();
    EXPECT_TRUE(asked.explained[1].startsWith(pathToQString(f.without) +
                                              " holds no KestroveDataSource.sua."))
        << asked.explained[1].toStdString();
    // The next start from the same place finds it without asking.
    ScriptedQuestions again;
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, again.questions()), f.withMaster);
    EXPECT_TRUE(again.explained.empty());
    // A folder found another way becomes the last one used.
    EXPECT_EQ(chooseWorkingFolder(f.otherWithMaster, f.settings, again.questions()),
              f.otherWithMaster);
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, again.questions()), f.otherWithMaster);
    EXPECT_TRUE(again.explained.empty());
}

TEST(WorkingFolder, CancellingEitherQuestionEndsWithoutAFolder) {
    for (bool atExplanation : {true, false}) {
        Folders f;
        ScriptedQuestions asked;
        asked.goOn = !atExplanation;
        EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, asked.questions()), std::nullopt);
        EXPECT_EQ(asked.explained.size(), 1u);
        EXPECT_FALSE(f.settings.contains("workingFolder"));
    }
}

// The real dialogs: a message with Open and Cancel, then the folder chooser.
TEST(WorkingFolder, DialogsExplainThenChooseAFolder) {
    Folders f;
    FolderQuestions dialogs = folderDialogs();
    for (auto button : {QMessageBox::Open, QMessageBox::Cancel}) {
        QString text;
        QMessageBox::StandardButtons buttons;
        bool acted = false;
        bool goOn = whileModal<bool>([&] { return dialogs.explain("Choose that folder."); },
                                     [&](QWidget& d) {
                                         auto* box = qobject_cast<QMessageBox*>(&d);
                                         ASSERT_NE(box, nullptr);
                                         text = box->text();
                                         buttons = box->standardButtons();
                                         QTest::mouseClick(box->button(button), Qt::LeftButton);
                                     },
                                     acted);
        ASSERT_TRUE(acted);
        EXPECT_EQ(goOn, button == QMessageBox::Open);
        EXPECT_EQ(text, "Choose that folder.");
        EXPECT_EQ(buttons, QMessageBox::Open | QMessageBox::Cancel);
    }
    for (bool confirm : {true, false}) {
        bool acted = false;
        auto chosen = whileModal<std::optional<std::filesystem::path>>(
            [&] { return dialogs.choose(); },
            [&](QWidget& d) {
                auto* dialog = qobject_cast<QFileDialog*>(&d);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
                dialog->setDirectory(pathToQString(f.withMaster));
                QDialog* asDialog = dialog;  // accept() is public only there
                confirm ? asDialog->accept() : asDialog->reject();
            },
            acted);
        ASSERT_TRUE(acted);
        if (confirm) {
            EXPECT_EQ(chosen, f.withMaster);
        } else {
            EXPECT_EQ(chosen, std::nullopt);
        }
    }
}

}  // namespace
}  // namespace kestrove::testing
