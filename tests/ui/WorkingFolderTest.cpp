/*
 * Checks how the program reads its command line and how it settles on the folder it works in. Most
 * tests lay out folders and a settings store on disk, script the user's answers, call
 * chooseWorkingFolder and look at the folder returned, the questions asked and the files left
 * behind. A second call with the same settings then shows what was remembered for the next start.
 * The later tests put the real dialogs in place of the script, one of them going on to a written
 * file, and the last looks for the sample beside the program.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <deque>

#include "ModalSupport.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "WindowTestSupport.h"
#include "ui/AnsiText.h"
#include "ui/CommandLine.h"
#include "ui/InstalledSample.h"
#include "ui/WorkingFolder.h"

namespace kestrove::testing {
namespace {

// The arguments come without the program's name: a single entry is already the folder. After "--"
// a name may begin with a dash, and a lone "-" is a name as well. Help and version leave the
// folder empty even where one was named, as {"folder", "-h"} shows, and Qt's own -platform with
// its value does not lead to a refusal.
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
        // Names the case in a failure message; the empty list has no front() to read.
        std::string shown = c.arguments.empty() ? "<none>" : c.arguments.front();
        EXPECT_EQ(read.action, c.action) << shown;
        EXPECT_EQ(read.folder, c.folder) << shown;
        EXPECT_EQ(read.problem, c.problem) << shown;
    }
}

// Folders with and without a master file, a settings store of their own, and the current
// folder moved to one without a master file for the test's length.
struct Folders {
    // Comes first because the paths below are built from it in the order of declaration. It is
    // also destroyed last, after the settings whose file lies inside it.
    ScratchFolder root;
    std::filesystem::path withMaster = root / "with";
    std::filesystem::path otherWithMaster = root / "other";
    std::filesystem::path without = root / "without";
    // Read while the members are set up, before the constructor's body moves the current folder
    // away.
    std::filesystem::path previous = std::filesystem::current_path();
    // A file of its own, so that a folder remembered by one test does not reach another or the
    // user's real settings.
    QSettings settings{QString::fromStdString((root / "settings.ini").string()),
                       QSettings::IniFormat};

    Folders() {
        for (const auto& folder : {withMaster, otherWithMaster, without})
            std::filesystem::create_directories(folder);
        // One short line, unlike the sample file, so that a test can tell by the bytes whether a
        // master file was replaced.
        writeBytes(withMaster / "KestroveDataSource.sua", "*UK_1226.sua\r\n");
        writeBytes(otherWithMaster / "KestroveDataSource.sua", "*UK_1226.sua\r\n");
        // With no master file in the current folder, a call that names no folder has to go on to
        // the last one used or to the questions.
        std::filesystem::current_path(without);
    }
    // Runs before the members are destroyed, so the process has left the scratch folder by the
    // time root goes. Windows does not remove a folder that is some process's current one.
    ~Folders() { std::filesystem::current_path(previous); }
};

TEST(WorkingFolder, NamedThenCurrentWithMasterThenLastUsedWithMaster) {
    Folders f;
    const std::filesystem::path none;
    // A named folder wins whatever it holds, while the current and the last used one count only
    // with a master file in them. With none named, current = without and lastUsed =
    // otherWithMaster the result is otherWithMaster; with lastUsed = without as well it is
    // nullopt, and the user would have to be asked.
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

// The questions as a test answers them: the texts explained and the answers given in turn.
// A question with no answer left is cancelled.
struct ScriptedQuestions {
    using Answer = FolderQuestions::Answer;
    // explained and sampleOffered grow together, one entry for each explanation, so the same index
    // in both speaks of the same question.
    std::vector<QString> explained, confirmations;
    std::vector<bool> sampleOffered;
    // Three separate queues, one for each kind of question: an answer that is not asked for stays
    // in its queue and does not slip into another kind.
    std::deque<Answer> answers;
    std::deque<std::optional<std::filesystem::path>> choices;
    std::deque<bool> confirms;

    // The functions returned keep a pointer to this object, so it has to outlive them and must not
    // be moved while they are in use.
    FolderQuestions questions() {
        return {.explain =
                    [this](const QString& text, bool offerSample) {
                        // Recorded before an answer is taken, so that a question which ends in the
                        // default Cancel is counted too.
                        explained.push_back(text);
                        sampleOffered.push_back(offerSample);
                        return take(answers, Answer::Cancel);
                    },
                .chooseMasterFile = [this] { return take(choices, {}); },
                .confirm =
                    [this](const QString& text) {
                        confirmations.push_back(text);
                        return take(confirms, false);
                    }};
    }

    // Gives the answers in the order they were queued and, once they run out, the cancelling
    // value. A script that is too short thus ends the questions, where repeating its last answer
    // could keep them going for ever.
    template <typename T>
    static T take(std::deque<T>& answers, T otherwise) {
        if (answers.empty()) return otherwise;
        // Moved out first, since pop_front() destroys the element.
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

// The installed sample in a folder of its own, and where the user's copy goes.
struct Sample {
    // The two lie in separate branches under the root, so a file written into the installation
    // shows up in a listing of that folder alone.
    std::filesystem::path installed, userFolder;
    SamplePlaces places() const { return {installed, userFolder}; }
};

// Puts the real sample file in place but leaves userFolder as a mere path. A test that finds the
// folder afterwards knows that the code under test made it.
Sample installSample(const Folders& f) {
    Sample sample{f.root / "usr" / "share" / "kestrove" / "KestroveDataSource.sua",
                  f.root / "home" / "data" / "Sample"};
    // copy_file() does not create missing folders.
    std::filesystem::create_directories(sample.installed.parent_path());
    std::filesystem::copy_file(sampleMaster(), sample.installed);
    return sample;
}

TEST(WorkingFolder, TheFirstStartSaysWhatTheMasterFileIsAndWhereItComesFrom) {
    Folders f;
    const Sample sample = installSample(f);
    ScriptedQuestions asked;
    // No answer is scripted, so the explanation is given once and then cancelled, which must
    // return no folder.
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, asked.questions(), sample.places()),
              std::nullopt);
    // Stops the test here if nothing was explained, because the next line reads the first entry.
    ASSERT_EQ(asked.explained.size(), 1u);
    const QString text = asked.explained[0];
    EXPECT_TRUE(
        text.startsWith("The master file, KestroveDataSource.sua, holds the UK airspace "
                        "in the TNP (SUA) text format"))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains("\nClubs and the gliding association usually offer it as a "
                      "download for the current AIRAC cycle.\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("invented and not for navigation")) << text.toStdString();
    EXPECT_EQ(asked.sampleOffered, std::vector<bool>{true});
    // A cancelled first start leaves nothing remembered, so the next start explains again.
    EXPECT_FALSE(f.settings.contains("workingFolder"));
    // Without an installed sample none is offered.
    ScriptedQuestions without;
    // The same start with no installed sample: the button is not offered, and the text must not
    // speak of a sample either.
    chooseWorkingFolder(std::nullopt, f.settings, without.questions(),
                        {std::nullopt, sample.userFolder});
    EXPECT_EQ(without.sampleOffered, std::vector<bool>{false});
    EXPECT_FALSE(without.explained[0].contains("sample")) << without.explained[0].toStdString();
}

// The sample is copied into the user's own folder, so that the installation stays as it
// was; that copy, with the choices kept beside it, is used from then on.
TEST(WorkingFolder, TheSampleOpensAsTheUsersOwnCopy) {
    Folders f;
    const Sample sample = installSample(f);
    ScriptedQuestions asked;
    // One answer is enough: the copy is made and the folder returned without a second question.
    asked.answers = {ScriptedQuestions::Answer::OpenSample};
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, asked.questions(), sample.places()),
              sample.userFolder);
    EXPECT_EQ(readBytes(sample.userFolder / "KestroveDataSource.sua"), readBytes(sampleMaster()));
    // The installed folder still holds its one file, so neither the settings nor a second copy was
    // written there.
    EXPECT_EQ(filesIn(sample.installed.parent_path()),
              std::vector<std::string>{"KestroveDataSource.sua"});
    // The next start goes there without asking.
    ScriptedQuestions again;
    // Nothing is scripted here, so a question would be cancelled and give nullopt. Getting the
    // folder back shows that it came from the settings.
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, again.questions(), sample.places()),
              sample.userFolder);
    EXPECT_TRUE(again.explained.empty());
    // Asked for the sample again, the user's copy and what was made of it stay.
    writeBytes(sample.userFolder / "KestroveDataSource.sua", "*MINE.sua\r\n");
    // Forgets the remembered folder; otherwise the call would return it at once and never reach
    // the question about the sample.
    f.settings.clear();
    ScriptedQuestions third;
    third.answers = {ScriptedQuestions::Answer::OpenSample};
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, third.questions(), sample.places()),
              sample.userFolder);
    // Opening the sample again must not copy over a file already in the user's folder, or the
    // user's own changes would be lost.
    EXPECT_EQ(readBytes(sample.userFolder / "KestroveDataSource.sua"), "*MINE.sua\r\n");
    // The installed sample chosen in the file chooser is opened as the sample too.
    f.settings.clear();
    ScriptedQuestions chosen;
    chosen.answers = {ScriptedQuestions::Answer::ChooseMasterFile};
    chosen.choices = {sample.installed};
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, chosen.questions(), sample.places()),
              sample.userFolder);
    // The installed file already bears the right name, yet it is not worked on where it lies. It
    // leads to the user's copy, and with no confirmation asked.
    EXPECT_TRUE(chosen.confirmations.empty());
}

TEST(WorkingFolder, AChosenMasterFileGivesItsFolderRememberedForTheNextStart) {
    Folders f;
    ScriptedQuestions asked;
    // Traced: explain, choose, cancelled; explain, choose, the file in withMaster. That makes the
    // two explanations counted below, and no confirmation, since the file already has the name the
    // program reads.
    asked.answers = {ScriptedQuestions::Answer::ChooseMasterFile,
                     ScriptedQuestions::Answer::ChooseMasterFile};
    // The chooser cancelled once: the explanation again.
    asked.choices = {std::nullopt, f.withMaster / "KestroveDataSource.sua"};
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, asked.questions()), f.withMaster);
    EXPECT_EQ(asked.explained.size(), 2u);
    EXPECT_TRUE(asked.confirmations.empty());
    ScriptedQuestions again;
    // The current folder has no master file, so this answer can come only from what the call
    // before stored.
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, again.questions()), f.withMaster);
    EXPECT_TRUE(again.explained.empty());
    // A folder found another way becomes the last one used.
    EXPECT_EQ(chooseWorkingFolder(f.otherWithMaster, f.settings, again.questions()),
              f.otherWithMaster);
    // The folder named in the call before has taken the place of withMaster in the settings,
    // though both still hold a master file.
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, again.questions()), f.otherWithMaster);
    EXPECT_TRUE(again.explained.empty());
}

// A download under its own name is copied as KestroveDataSource.sua beside it only when the
// user says so, and one already there is replaced only when the user says so.
TEST(WorkingFolder, AMasterFileUnderAnotherNameIsCopiedOnlyAfterAsking) {
    Folders f;
    const std::filesystem::path download = f.without / "UK_AIRAC_2501.sua";
    writeBytes(download, "*UK_2501.sua\r\n");
    ScriptedQuestions asked;
    asked.answers = {ScriptedQuestions::Answer::ChooseMasterFile,
                     ScriptedQuestions::Answer::ChooseMasterFile};
    // The same file is chosen twice. The first confirmation is refused, which leads back to the
    // explanation; the second is granted and the copy is made. Hence two explanations and two
    // confirmations.
    asked.choices = {download, download};
    asked.confirms = {false, true};
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, asked.questions()), f.without);
    ASSERT_EQ(asked.confirmations.size(), 2u);
    EXPECT_EQ(asked.confirmations[0],
              "Kestrove reads its master file only as KestroveDataSource.sua.\n\nCopy " +
                  pathToQString(download) +
                  " as KestroveDataSource.sua into the same folder "
                  "and work there?");
    EXPECT_EQ(asked.explained.size(), 2u);
    EXPECT_EQ(readBytes(f.without / "KestroveDataSource.sua"), "*UK_2501.sua\r\n");
    // The download is copied, not renamed, so it stays as it was beside the new file.
    EXPECT_EQ(readBytes(download), "*UK_2501.sua\r\n");
    EXPECT_EQ(filesIn(f.without),
              (std::vector<std::string>{"KestroveDataSource.sua", "UK_AIRAC_2501.sua"}));

    // Another folder that holds a master file already; the current one has none again.
    std::filesystem::remove(f.without / "KestroveDataSource.sua");
    const std::filesystem::path newer = f.withMaster / "UK_AIRAC_2502.sua";
    writeBytes(newer, "*UK_2502.sua\r\n");
    // The refusal has to come first: it expects the old *UK_1226.sua line still in place, and the
    // granted round overwrites it.
    for (bool replace : {false, true}) {
        f.settings.clear();
        ScriptedQuestions again;
        again.answers = {ScriptedQuestions::Answer::ChooseMasterFile};
        again.choices = {newer};
        again.confirms = {replace};
        // After a refusal no answer is left in the script, so the repeated explanation is
        // cancelled and no folder results.
        EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, again.questions()),
                  replace ? std::optional(f.withMaster) : std::nullopt);
        ASSERT_EQ(again.confirmations.size(), 1u);
        EXPECT_TRUE(again.confirmations[0].contains("holds one already"))
            << again.confirmations[0].toStdString();
        EXPECT_EQ(readBytes(f.withMaster / "KestroveDataSource.sua"),
                  replace ? "*UK_2502.sua\r\n" : "*UK_1226.sua\r\n");
    }
}

TEST(WorkingFolder, TheFolderOfLastTimeThatIsGoneIsSaidFirst) {
    Folders f;
    // Two ways to lose the last folder, each with its own wording: "card" was never created, while
    // without exists but holds no master file.
    const struct {
        std::filesystem::path last;
        QString said;
    } cases[] = {
        {f.root / "card", "The folder used last time, " + pathToQString(f.root / "card") +
                              ", is no longer there.\n\nThe master file, "},
        {f.without, "The folder used last time, " + pathToQString(f.without) +
                        ", no longer holds KestroveDataSource.sua.\n\nThe master file, "},
    };
    for (const auto& c : cases) {
        f.settings.setValue("workingFolder", pathToQString(c.last));
        ScriptedQuestions asked;
        chooseWorkingFolder(std::nullopt, f.settings, asked.questions());
        ASSERT_EQ(asked.explained.size(), 1u);
        // The reason comes first and the usual explanation follows in the same text, which is why
        // the expected start runs on into "The master file, ".
        EXPECT_TRUE(asked.explained[0].startsWith(c.said)) << asked.explained[0].toStdString();
    }
}

// A copy that fails is told with the next explanation, and nothing is kept as chosen.
TEST(WorkingFolder, ACopyThatFailsIsToldAndTheUserAskedAgain) {
    Folders f;
    const Sample sample = installSample(f);
    // The user data folder cannot be made: a regular file stands where it would go.
    writeBytes(f.root / "home", "not a folder");
    ScriptedQuestions asked;
    asked.answers = {ScriptedQuestions::Answer::OpenSample};
    EXPECT_EQ(chooseWorkingFolder(std::nullopt, f.settings, asked.questions(), sample.places()),
              std::nullopt);
    // The first explanation is answered with the sample, the copy fails, and the second
    // explanation finds no answer left and is cancelled. The return value alone would not tell
    // this from a plain cancel.
    ASSERT_EQ(asked.explained.size(), 2u);
    EXPECT_TRUE(asked.explained[1].startsWith(pathToQString(sample.userFolder)))
        << asked.explained[1].toStdString();
    // Had the folder been stored before the copy succeeded, the next start would look for a master
    // file where none was written.
    EXPECT_FALSE(f.settings.contains("workingFolder"));
}

// The real dialogs: the explanation with its choices, then the file chooser.
TEST(WorkingFolder, DialogsExplainThenChooseTheMasterFile) {
    Folders f;
    FolderQuestions dialogs = folderDialogs();
    // The first two buttons are found by object name; a null name stands for the message box's
    // standard Cancel button.
    const struct {
        const char* button;
        FolderQuestions::Answer answer;
    } clicks[] = {{"ChooseMasterFileButton", FolderQuestions::Answer::ChooseMasterFile},
                  {"OpenSampleButton", FolderQuestions::Answer::OpenSample},
                  {nullptr, FolderQuestions::Answer::Cancel}};
    for (const auto& click : clicks) {
        // Filled in while the dialog is open and compared after it has closed, so that a
        // difference does not keep the dialog from being answered.
        QString text;
        QStringList buttons;
        QString defaultButton;
        bool acted = false;
        auto answer = whileModal<FolderQuestions::Answer>(
            [&] { return dialogs.explain("The master file.", true); },
            [&](QWidget& d) {
                auto* box = qobject_cast<QMessageBox*>(&d);
                ASSERT_NE(box, nullptr);
                text = box->text();
                for (QAbstractButton* button : box->buttons()) buttons << button->text();
                defaultButton = box->defaultButton()->text();
                QAbstractButton* pressed = click.button
                                               ? box->findChild<QAbstractButton*>(click.button)
                                               : box->button(QMessageBox::Cancel);
                ASSERT_NE(pressed, nullptr);
                QTest::mouseClick(pressed, Qt::LeftButton);
            },
            acted);
        ASSERT_TRUE(acted);
        EXPECT_EQ(answer, click.answer);
        EXPECT_EQ(text, "The master file.");
        // The order of buttons in a message box depends on the platform's style, so the texts are
        // compared in sorted order.
        buttons.sort();
        EXPECT_EQ(buttons,
                  (QStringList{"&Choose the master file...", "Cancel", "Open the &sample"}));
        EXPECT_EQ(defaultButton, "&Choose the master file...");
    }
    // The same name is typed in both rounds; only the way the dialog ends differs. Rejecting must
    // give nullopt even with a valid file in the name box.
    for (bool confirm : {true, false}) {
        bool acted = false;
        QStringList filters;
        auto chosen = whileModal<std::optional<std::filesystem::path>>(
            [&] { return dialogs.chooseMasterFile(); },
            [&](QWidget& d) {
                auto* dialog = qobject_cast<QFileDialog*>(&d);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
                filters = dialog->nameFilters();
                // Typed into the name box: selectFile() leaves that alone once it has the focus.
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(name, nullptr);
                // The file has to exist, since in ExistingFile mode the dialog does not accept a
                // name it cannot find.
                name->setText(pathToQString(f.withMaster / "KestroveDataSource.sua"));
                QDialog* asDialog = dialog;  // accept() is public only there
                confirm ? asDialog->accept() : asDialog->reject();
            },
            acted);
        ASSERT_TRUE(acted);
        EXPECT_EQ(filters, (QStringList{"Master airspace file (KestroveDataSource.sua)",
                                        "TNP airspace files (*.sua)"}));
        if (confirm) {
            EXPECT_EQ(chosen, f.withMaster / "KestroveDataSource.sua");
        } else {
            EXPECT_EQ(chosen, std::nullopt);
        }
    }
}

// The first start from a menu to a written file, as a new pilot goes: Open the sample in the
// explanation, then OK in the options window and the name the save dialog proposes.
TEST(WorkingFolder, AFirstStartReachesAWrittenFileFromTheSample) {
    Folders f;
    const Sample sample = installSample(f);
    bool acted = false;
    const auto folder = whileModal<std::optional<std::filesystem::path>>(
        [&] {
            // This call does not return until the explanation is answered, so the click has to
            // come from the function given to whileModal.
            return chooseWorkingFolder(std::nullopt, f.settings, folderDialogs(), sample.places());
        },
        [](QWidget& d) {
            auto* open = d.findChild<QAbstractButton*>("OpenSampleButton");
            ASSERT_NE(open, nullptr);
            QTest::mouseClick(open, Qt::LeftButton);
        },
        acted);
    ASSERT_TRUE(acted);
    // Stops the test on a wrong or empty result, because the folder is dereferenced from here on.
    ASSERT_EQ(folder, sample.userFolder);
    // Declared before the form, which is handed the addresses of both, so that they are destroyed
    // after it.
    RecordingDialogs dialogs;
    TStartForm welcome;
    TKestroveTopForm form(*folder);
    form.setDialogs(&dialogs);
    form.setWelcome(&welcome);
    // Answers for the welcome dialog without opening it, so no modal loop waits for a user during
    // the start-up.
    form.setShowWelcome([] { return TStartForm::kAccepted; });
    form.show();
    // The start-up need not be over when show() returns, so the event loop runs until it is, for
    // five seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.startUpDone(); }, 5000));
    // Queued before the click, since the save dialog is asked for its answer while the click is
    // being handled.
    dialogs.saveAnswers.push_back(*folder / "UK_1226.sua");
    QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    // Comparing the whole list also shows that no other dialog was recorded on the way.
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"save: UK_1226.sua"});
    // A size above 10000 bytes tells a file with airspace in it from an empty one or a bare
    // heading.
    EXPECT_GT(std::filesystem::file_size(*folder / "UK_1226.sua"), 10000u);
    // After the whole run, writing included, the installation still holds just the sample.
    EXPECT_EQ(filesIn(sample.installed.parent_path()),
              std::vector<std::string>{"KestroveDataSource.sua"});
}

// The sample beside the program as the build tree lays it out, as the packages do.
TEST(InstalledSample, LiesInTheDataFolderBesideTheProgram) {
    const std::filesystem::path program = std::filesystem::path(KESTROVE_WINDOW).parent_path();
    const std::optional<std::filesystem::path> found = sampleBeside(program);
    ASSERT_TRUE(found.has_value());
    // Compared by content, so the test does not depend on where the data folder lies.
    EXPECT_EQ(readBytes(*found), readBytes(sampleMaster()));
    ScratchFolder elsewhere;
    // A program folder with no sample beside it gives nullopt, even though that folder was never
    // created.
    EXPECT_EQ(sampleBeside(elsewhere / "bin"), std::nullopt);
}

}  // namespace
}  // namespace kestrove::testing
