/*
 * Runs the program from loaded choices to written output in scratch folders, with scripted dialogs
 * in place of a user, and checks the result, the dialog calls and the files left behind.
 * WorkingFolder copies a fixture and loads its choices with LoadChoices, and runInto queues a save
 * answer and calls DoIt on the same model. The order counts: choices are loaded before a run, and
 * whatever a case breaks is broken between the two, so that the failure falls in the run. Save
 * answers are used from the front, so one queued before runInto is given first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FailingDisk.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/TemporaryFiles.h"
#include "base/TextFile.h"
#include "run/OutputName.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;

// A working folder holding a copy of one fixture's input files.
struct WorkingFolder {
    ScratchFolder folder;
    SelectionModel model;
    RecordingDialogs dialogs;
    // The disk the run writes to: the real one unless a case breaks it.
    std::unique_ptr<FileLayer> disk;

    // A file the fixture lacks is skipped, so a fixture may come without settings. The choices
    // must load whole, which is why tests of a failing load build their folder by hand.
    explicit WorkingFolder(const std::string& fixture) {
        for (const char* name : {"KestroveDataSource.sua", "Kestrove.ini"}) {
            std::filesystem::path source = fixturePath(fixture) / name;
            if (std::filesystem::exists(source)) std::filesystem::copy_file(source, folder / name);
        }
        // An ASSERT returns from its function and cannot stand in a constructor, so a failed load
        // is reported here and the test goes on.
        EXPECT_TRUE(LoadChoices(model, folder.path(), dialogs));
    }

    // The target goes behind answers queued earlier, which lets a test have one name refused
    // before this one is taken. The run only borrows the disk: this struct owns a broken one and
    // must outlive the call.
    RunResult runInto(int format, const std::filesystem::path& target) {
        model.options.OutputFormat = format;
        dialogs.saveAnswers.push_back(target);
        return DoIt(model, folder.path(), dialogs, {.disk = disk ? disk.get() : &realDisk()});
    }
};

TEST(RunSequence, WorkedExampleIsWrittenByteForByteInFormatsZeroAndOne) {
    const struct {
        int format;
        const char* expected;
        const char* proposed;
    } cases[] = {{0, "expected-format0.sua", "save: WORKED_0125.sua"},
                 {1, "expected-format1.air", "save: WORKED_0125.air"}};
    for (const auto& c : cases) {
        WorkingFolder work("worked-example");
        // The answer has no extension, and the bytes are read back from exactly that name, so the
        // run must not add the extension it proposed.
        ASSERT_EQ(work.runInto(c.format, work.folder / "out"), RunResult::Written);
        EXPECT_TRUE(sameBytes(readBytes(fixturePath("worked-example") / c.expected),
                              readBytes(work.folder / "out")))
            << "format " << c.format;
        // The whole list is compared, so an extra message or question fails the test as surely as
        // a wrong name.
        EXPECT_EQ(work.dialogs.calls, (Lines{c.proposed}));
    }
}

// The leading star goes, and formats 1, 3 and 4 put their own extension in place of the last one:
// "*a.b.sua" in format 3 gives "a.b.txt". A dot before a backslash belongs to a folder, so
// "v1.2\UK_1226" only gains ".air". Formats 0 and 2 keep the name as the header has it, even
// without an extension.
TEST(RunSequence, ProposesTheHeaderNameWithTheFormatsExtension) {
    const struct {
        const char* header;
        int format;
        const char* proposed;
    } cases[] = {
        {"*UK_1226.sua", 0, "UK_1226.sua"},
        {"*UK_1226.sua", 1, "UK_1226.air"},
        {"*UK_1226.sua", 2, "UK_1226.sua"},
        {"*UK_1226.sua", 3, "UK_1226.txt"},
        {"*UK_1226.sua", 4, "UK_1226.txt"},
        {"*UK_1226", 1, "UK_1226.air"},
        {"*UK_1226", 4, "UK_1226.txt"},
        {"*UK_1226", 0, "UK_1226"},
        {"*v1.2\\UK_1226", 1, "v1.2\\UK_1226.air"},
        {"*a.b.sua", 3, "a.b.txt"},
        {"*", 1, ".air"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposedOutputName(c.header, c.format), c.proposed)
            << c.header << " format " << c.format;
}

// Saves the settings before the save dialog, and a cancelled dialog writes no output.
TEST(RunSequence, CancelledSaveDialogLeavesFreshSettingsAndNoOutput) {
    WorkingFolder work("worked-example");
    // Removed after the choices were loaded, so a settings file seen later can only come from the
    // run.
    std::filesystem::remove(work.folder / "Kestrove.ini");
    // Looks at the disk at the moment the dialog is asked for; a check after the run could not
    // tell which came first.
    struct CheckingDialogs : RecordingDialogs {
        std::filesystem::path settings;
        bool settingsExisted = false;
        std::optional<std::filesystem::path> chooseSaveFile(const std::string& name) override {
            settingsExisted = std::filesystem::exists(settings);
            calls.push_back("save: " + name);
            return std::nullopt;
        }
    } dialogs;
    dialogs.settings = work.folder / "Kestrove.ini";
    EXPECT_EQ(DoIt(work.model, work.folder.path(), dialogs), RunResult::Cancelled);
    EXPECT_TRUE(dialogs.settingsExisted);
    // The two entries are the master file and the new settings file, so neither an output nor a
    // temporary file may remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.folder.path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(RunSequence, SelectionsAreTakenFromTheListsAtOkAndTheHomeClubByPosition) {
    WorkingFolder work("worked-example");
    // Changed in the model after loading, as a user would in the lists. With the first box off its
    // section is written empty, and home club position 0, the entry for none, writes no HOME line.
    work.model.waveBoxes[0].Enabled = false;
    work.model.options.HomeClubIndex = 0;
    ASSERT_EQ(work.runInto(0, work.folder / "out"), RunResult::Written);
    EXPECT_EQ(readBytes(work.folder / "Kestrove.ini"),
              crlf({"[GENERALSection]", "MICRO=2", "NONATZ=2", "[WAVEBOXSection]", "[LOASection]",
                    "[RAAOmit]", "[SpacialSection]", "[GlidingSection]", "[OUTPUTSection]"}));
}

// A way to make one run fail. breakIt is called once the choices are loaded, and errorText need
// only be part of the last dialog call, since paths in front of it vary.
struct FailureCase {
    const char* name;
    std::function<void(WorkingFolder&)> breakIt;
    const char* errorText;
};

TEST(RunSequence, AFailedRunShowsTheErrorAndLeavesTheExistingOutputAsItWas) {
    const FailureCase cases[] = {
        {"a write fails part-way",
         [](WorkingFolder& w) { w.disk = std::make_unique<FullDisk>(150); },
         "No space left on device"},
        {"a LIMIT line that is not a number",
         [](WorkingFolder& w) {
             writeBytes(
                 w.folder / "KestroveDataSource.sua",
                 crlf({"*X.sua", "TITLE=A", "#FILTERTAG LIMIT 0x500 N524500 N520000", "END"}));
         },
         "line 3: '0x500' is not a valid integer value"},
        {"the master file has gone",
         [](WorkingFolder& w) { std::filesystem::remove(w.folder / "KestroveDataSource.sua"); },
         "KestroveDataSource.sua: No such file or directory"},
        {"the output path is a folder",
         [](WorkingFolder& w) { std::filesystem::create_directory(w.folder / "folder"); },
         "Is a directory"},
        {"the master file lost its END line since the start-up",
         [](WorkingFolder& w) {
             writeBytes(w.folder / "KestroveDataSource.sua",
                        crlf({"*WORKED_0125.sua", "TITLE=A", "POINT=N524500 W0010000"}));
         },
         "KestroveDataSource.sua: has no END line: it may have been cut short"},
    };
    for (const FailureCase& c : cases) {
        WorkingFolder work("worked-example");
        // An old output this long shows any harm: cut short or overwritten in part, it no longer
        // equals these 100000 bytes.
        std::string big(100000, 'x');
        writeBytes(work.folder / "out", big);
        c.breakIt(work);
        // Only the case that makes "folder" is sent there; the others aim at "out". The old "out"
        // is checked in both situations.
        bool toFolder = std::filesystem::exists(work.folder / "folder");
        RunResult result = work.runInto(0, work.folder / (toFolder ? "folder" : "out"));
        EXPECT_EQ(result, RunResult::Failed) << c.name;
        // An ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(work.dialogs.calls.empty()) << c.name;
        EXPECT_NE(work.dialogs.calls.back().find(c.errorText), std::string::npos)
            << c.name << ": " << work.dialogs.calls.back();
        EXPECT_EQ(readBytes(work.folder / "out"), big) << c.name;
        for (const auto& entry : std::filesystem::directory_iterator(work.folder.path()))
            EXPECT_FALSE(isTemporaryName(entry.path())) << c.name << " left " << entry.path();
    }
}

TEST(RunSequence, AnOutputNamedByALinkIsWrittenThroughIt) {
    WorkingFolder work("worked-example");
    std::filesystem::create_directory(work.folder / "card");
    writeBytes(work.folder / "card" / "real.sua", "old");
    // A relative link is resolved from the folder the link stands in, so it leads to card/real.sua
    // in the working folder. Renaming a finished file over the link would leave "old" there and
    // turn the link into a plain file.
    std::filesystem::create_symlink("card/real.sua", work.folder / "link.sua");
    ASSERT_EQ(work.runInto(0, work.folder / "link.sua"), RunResult::Written);
    EXPECT_TRUE(std::filesystem::is_symlink(work.folder / "link.sua"));
    EXPECT_TRUE(sameBytes(readBytes(fixturePath("worked-example/expected-format0.sua")),
                          readBytes(work.folder / "card" / "real.sua")));
}

TEST(RunSequence, ASecondOkAfterAFailureSucceeds) {
    WorkingFolder work("worked-example");
    std::filesystem::create_directory(work.folder / "taken");
    // The failed run uses up its own save answer, so the second is not sent to the folder again.
    // Model and dialogs are carried over, and nothing left in them may spoil the next run.
    EXPECT_EQ(work.runInto(0, work.folder / "taken"), RunResult::Failed);
    EXPECT_EQ(work.runInto(0, work.folder / "out"), RunResult::Written);
    EXPECT_TRUE(sameBytes(readBytes(fixturePath("worked-example/expected-format0.sua")),
                          readBytes(work.folder / "out")));
}

// The next OK rewrites the settings file: a value that would not read must not take the
// saved choices with it, nor leave a latitude outside its list.
TEST(RunSequence, AnUnreadableSettingsValueIsToldAndTheSavedChoicesSurvive) {
    ScratchFolder folder;
    std::filesystem::copy_file(fixturePath("worked-example/KestroveDataSource.sua"),
                               folder / "KestroveDataSource.sua");
    writeBytes(folder / "Kestrove.ini", crlf({"SOono=40", "MICRO=x", "BRAVOM"}));
    SelectionModel model;
    RecordingDialogs dialogs;
    EXPECT_FALSE(LoadChoices(model, folder.path(), dialogs));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_NE(dialogs.calls[0].find("Kestrove.ini, line 2: 'x' is not a valid integer value"),
              std::string::npos)
        << dialogs.calls[0];
    EXPECT_TRUE(model.waveBoxes.at(0).Enabled);
    EXPECT_EQ(model.options.OmitNorthIndex, 0);
    EXPECT_EQ(homeClubItems(model), (std::vector<std::string_view>{"<None Selected>"}));
    dialogs.saveAnswers.push_back(folder / "out");
    // LoadChoices returned false, yet the run goes ahead: one unreadable value is told but does
    // not bar writing, unlike a master file whose groups were never listed.
    ASSERT_EQ(DoIt(model, folder.path(), dialogs), RunResult::Written);
    EXPECT_TRUE(sameBytes(readBytes(fixturePath("worked-example/expected-format0.sua")),
                          readBytes(folder / "out")));
    EXPECT_NE(readBytes(folder / "Kestrove.ini").find("BRAVOM\r\n"), std::string::npos);
}

TEST(RunSequence, AnOutputNamedAsTheMasterFileIsRefusedAndTheSaveDialogOffered) {
    WorkingFolder work("worked-example");
    const std::filesystem::path master = work.folder / "KestroveDataSource.sua";
    const std::string before = readBytes(master);
    // Spelled by way of a folder that is never made here, so comparing the two names as plain text
    // would not show that they are the same file.
    work.dialogs.saveAnswers.push_back(work.folder / "sub" / ".." / "KestroveDataSource.sua");
    ASSERT_EQ(work.runInto(0, work.folder / "out"), RunResult::Written);
    ASSERT_EQ(work.dialogs.calls.size(), 3u);
    EXPECT_EQ(work.dialogs.calls[0], "save: WORKED_0125.sua");
    EXPECT_NE(work.dialogs.calls[1].find(": this is the master file the output is made from"),
              std::string::npos)
        << work.dialogs.calls[1];
    EXPECT_EQ(work.dialogs.calls[2], "save: WORKED_0125.sua");
    EXPECT_EQ(readBytes(master), before);
    EXPECT_TRUE(sameBytes(readBytes(fixturePath("worked-example/expected-format0.sua")),
                          readBytes(work.folder / "out")));
}

TEST(RunSequence, TheSameRefusedNameTwiceEndsTheRunAndTheFileStaysTheSettings) {
    WorkingFolder work("worked-example");
    // With the one runInto adds, the same name is answered twice. A third dialog would find no
    // answer and fail the test, so the run has to give up by itself.
    work.dialogs.saveAnswers.push_back(work.folder / "Kestrove.ini");
    EXPECT_EQ(work.runInto(0, work.folder / "Kestrove.ini"), RunResult::Failed);
    const std::string settings = readBytes(work.folder / "Kestrove.ini");
    EXPECT_NE(settings.find("\r\nBRAVOM\r\n"), std::string::npos) << settings;
    // Output records carry INCLUDE= lines and settings do not, so finding one would mean the
    // output had gone over the settings.
    EXPECT_EQ(settings.find("INCLUDE="), std::string::npos) << settings;
}

// The saved wave boxes, LoAs, radio advisory areas and home club live only in the settings
// file and in lists made from the master file: no run may rewrite the one without the other.
TEST(RunSequence, AMasterFileThatCannotBeReadCostsNoSavedChoice) {
    const std::filesystem::path settings = fixturePath("worked-example/Kestrove.ini");
    {
        SCOPED_TRACE("the master file has gone since the start-up");
        WorkingFolder work("worked-example");
        std::filesystem::remove(work.folder / "KestroveDataSource.sua");
        EXPECT_EQ(work.runInto(0, work.folder / "out"), RunResult::Failed);
        EXPECT_TRUE(sameBytes(readBytes(settings), readBytes(work.folder / "Kestrove.ini")));
        EXPECT_FALSE(std::filesystem::exists(work.folder / "out"));
    }
    {
        SCOPED_TRACE("the master file came only after the start-up");
        ScratchFolder folder;
        std::filesystem::copy_file(settings, folder / "Kestrove.ini");
        SelectionModel model;
        RecordingDialogs dialogs;
        EXPECT_FALSE(LoadChoices(model, folder.path(), dialogs));
        // The file is there now, but the model still has no lists from it. Saving at this point
        // would write empty sections over the saved choices, so the run must refuse. No save
        // answer is queued, so reaching the save dialog would fail the test too.
        std::filesystem::copy_file(fixturePath("worked-example/KestroveDataSource.sua"),
                                   folder / "KestroveDataSource.sua");
        EXPECT_EQ(DoIt(model, folder.path(), dialogs), RunResult::Failed);
        EXPECT_NE(dialogs.calls.back().find("its groups were not listed"), std::string::npos)
            << dialogs.calls.back();
        EXPECT_TRUE(sameBytes(readBytes(settings), readBytes(folder / "Kestrove.ini")));
    }
}

TEST(RunSequence, OpenAirMessagesComeBeforeTheSaveDialog) {
    WorkingFolder work("worked-example");
    // The fixture brings no mapping file, so the run says so and writes OAMapping.ini and
    // OAColours.ini itself.
    ASSERT_EQ(work.runInto(4, work.folder / "out.txt"), RunResult::Written);
    ASSERT_EQ(work.dialogs.calls.size(), 2u);
    // rfind from position 0 matches only at the start, so the rest of the message may change
    // freely.
    EXPECT_EQ(work.dialogs.calls[0].rfind("message: User OpenAir mapping file not found.", 0), 0u);
    EXPECT_EQ(work.dialogs.calls[1], "save: WORKED_0125.txt");
    EXPECT_TRUE(std::filesystem::exists(work.folder / "OAMapping.ini"));
    EXPECT_TRUE(std::filesystem::exists(work.folder / "OAColours.ini"));
}

}  // namespace
}  // namespace kestrove::testing
