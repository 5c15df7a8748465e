/*
 * Fills in the options window as a user would, presses OK or Cancel, and checks which files appear
 * in the working folder and what bytes they hold. A test that needs its own settings or master
 * file puts it in place before start(), works the controls, queues the answers for the save
 * dialog, and only then clicks the button. The recorded dialog calls then tell what the user was
 * asked or told, in order. One test also repeats the run without a window from the saved settings,
 * so that control states, settings file and output are tied together.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "WindowTestSupport.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"
#include "ui/RadioGroup.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;

// The fatal checks in here end just this helper, not the calling test, which goes on with its next
// line. They also need a function that returns void.
void chooseRadio(const RunningWindow& w, const char* group, const char* item) {
    for (QRadioButton* button : w.control<RadioGroup>(group)->buttons()) {
        if (button->text() == item) {
            // The click goes to the middle of the button, so the check after it confirms that it
            // really selected the item.
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(button->isChecked()) << group << " " << item;
            return;
        }
    }
    FAIL() << group << " has no item " << item;
}

// What a program start over folder followed by OK writes, without any window.
std::string headlessOutput(const std::filesystem::path& folder) {
    // The run gets copies in a folder of its own, so it cannot disturb the files the test is still
    // comparing. Both must exist in folder, so call this after the window has saved its settings.
    ScratchFolder work;
    for (const char* name : {"KestroveDataSource.sua", "Kestrove.ini"})
        std::filesystem::copy_file(folder / name, work / name);
    // This model starts empty and learns the choices just from the copied files. A choice that the
    // window used but failed to save would therefore give a different output.
    SelectionModel model;
    RecordingDialogs dialogs;
    EXPECT_TRUE(LoadChoices(model, work.path(), dialogs));
    dialogs.saveAnswers.push_back(work / "out");
    EXPECT_EQ(DoIt(model, work.path(), dialogs, {.saveSettings = false}), RunResult::Written);
    return readBytes(work / "out");
}

TEST(OkButton, WritesWhatTheControlsShowAndClosesTheWindow) {
    // Both names are in the settings before the start, so the single click on row 1 below takes
    // Westmere TMA out, and Harrowby CTA shows that an untouched line survives the save.
    RunningWindow w(crlf({"[LOASection]", "Harrowby CTA", "Westmere TMA"}));
    w.start();
    chooseRadio(w, "RGMicrolight", "Enter as Class G");
    chooseRadio(w, "RGATZs", "Lift to Class D");
    chooseRadio(w, "RGILS", "Omit");
    w.click("IncHIRTAsCB");
    pick(w.control<QComboBox>("OutputFormatDE"), "TNP for Glide Navigator II");
    w.frontPage("TSWaveBoxes");
    auto* waves = w.control<QListWidget>("CLBWaveBox");
    // Box n has its name at row 2n and its boundary at row 2n + 1. Selecting a box checks its
    // boundary too, so the click on row 1 clears it and leaves just "Glen AvonM", while the single
    // click on row 4 gives both "TweedsideM" and "TweedsideB".
    toggleItem(waves, 0);  // Glen Avon
    toggleItem(waves, 1);  // without its boundaries
    toggleItem(waves, 4);  // Tweedside with them
    w.frontPage("TSLoAs");
    toggleItem(w.control<QListWidget>("CLBLoA"), 1);  // Westmere TMA out, Harrowby CTA left alone
    w.frontPage("TSRAASection");
    toggleItem(w.control<QListWidget>("CLBRAA"), 1);  // Solway Firth out
    w.frontPage("TSHomeClub");
    pick(w.control<QComboBox>("HomeClubSelection"), "Harrow Fen Soaring Club");
    w.click("ExcludeGCCB");
    w.frontPage("TSSpatial");
    // This button sets the band 56/51, which comes back in the settings as SOono=56 and SOoso=51.
    w.click("PresetM23");
    w.click("ExcludeAboveCB");

    // Queued before the click, because the save dialog asks for its answer while OK is being
    // handled.
    w.dialogs.saveAnswers.push_back(w.folder / "chosen.air");
    w.click("OKButton");

    // A single entry means that no error followed. It holds the suggested name, whose ending goes
    // with the chosen format; the file itself takes the queued name.
    EXPECT_EQ(w.dialogs.calls, (Lines{"save: UK_1226.air"}));
    // Before the window closed, it said what it wrote.
    ASSERT_EQ(w.dialogs.written.size(), 1u);
    EXPECT_EQ(w.dialogs.written[0].file, w.folder / "chosen.air");
    EXPECT_EQ(w.dialogs.written[0].formatName, "TNP for Glide Navigator II");
    EXPECT_GT(w.dialogs.written[0].airspaces, 0u);
    EXPECT_EQ(w.dialogs.written[0].leftOut, 0u);
    EXPECT_FALSE(w.form->isVisible());
    // The whole file is compared, so the order of sections and lines and the line ends count as
    // well as the choices.
    EXPECT_TRUE(sameBytes(crlf({"[GENERALSection]",
                                "HIRTAs",
                                "MICRO=1",
                                "NONATZ=2",
                                "[WAVEBOXSection]",
                                "Glen AvonM",
                                "TweedsideM",
                                "TweedsideB",
                                "[LOASection]",
                                "Harrowby CTA",
                                "[RAAOmit]",
                                "Solway Firth",
                                "[SpacialSection]",
                                "SOoba",
                                "SOono=56",
                                "SOoso=51",
                                "[GlidingSection]",
                                "NoGC",
                                "HOME=Harrow Fen Soaring Club",
                                "[OUTPUTSection]",
                                "ATZasD",
                                "ILSomit",
                                "TNPGII"}),
                          readBytes(w.folder / "Kestrove.ini")));
    std::string output = readBytes(w.folder / "chosen.air");
    EXPECT_FALSE(output.empty());
    // The window has saved Kestrove.ini by now, so a fresh start from that file has to produce the
    // same bytes.
    EXPECT_TRUE(sameBytes(headlessOutput(w.folder.path()), output));
}

// The sixth format is offered after the five, kept as OAIRX, and the save dialog's second file
// type writes the same choices as GeoJSON instead: nothing of OpenAir is prepared for it.
TEST(OkButton, TheSixthFormatIsOfferedAndTheSaveDialogWritesGeoJson) {
    RunningWindow w;
    w.start();
    auto* formats = w.control<QComboBox>("OutputFormatDE");
    // Fatal, because the next lines rely on an item at index 5.
    ASSERT_EQ(formats->count(), 6);
    EXPECT_EQ(formats->itemText(5), "Open Air with class and type");
    pick(formats, "Open Air with class and type");
    w.dialogs.saveAnswers.push_back(w.folder / "UK_1226.geojson");
    w.dialogs.saveTypeAnswers.push_back("GeoJSON");
    w.click("OKButton");
    // The suggestion still follows the format in the list, hence .txt, although the answer picks
    // the other file type.
    EXPECT_EQ(w.dialogs.calls, (Lines{"save: UK_1226.txt"}));
    EXPECT_EQ(w.dialogs.offeredTypes, (Lines{"GeoJSON"}));
    EXPECT_FALSE(w.form->isVisible());
    // The full listing also proves that no .txt file was written beside the GeoJSON one.
    EXPECT_EQ(filesIn(w.folder.path()),
              (Lines{"Kestrove.ini", "KestroveDataSource.sua", "UK_1226.geojson"}));
    EXPECT_NE(readBytes(w.folder / "Kestrove.ini").find("OAIRX\r\n"), std::string::npos);
    const std::string geojson = readBytes(w.folder / "UK_1226.geojson");
    EXPECT_TRUE(geojson.starts_with("{\"type\":\"FeatureCollection\""));
    std::size_t features = 0;
    // The closing quote is part of the search text, so "FeatureCollection" is not counted.
    for (std::size_t at = geojson.find("\"Feature\""); at != std::string::npos;
         at = geojson.find("\"Feature\"", at + 1))
        ++features;
    EXPECT_EQ(features, 50u);
}

TEST(OkButton, CancelledSaveDialogClosesTheWindowAfterSavingTheSettings) {
    RunningWindow w;
    w.start();
    // An empty answer stands for a save dialog that the user cancels.
    w.dialogs.saveAnswers.push_back(std::nullopt);
    w.click("OKButton");
    EXPECT_FALSE(w.form->isVisible());
    // The window started without a settings file, so Kestrove.ini in this list was written by OK
    // in spite of the cancelled dialog.
    EXPECT_EQ(filesIn(w.folder.path()), (Lines{"Kestrove.ini", "KestroveDataSource.sua"}));
}

TEST(OkButton, CancelWritesNothingAndLeavesTheSettingsFile) {
    const std::string settings = crlf({"[GENERALSection]", "HIRTAs", "some other line"});
    RunningWindow w(settings);
    w.start();
    // Changes a choice first, so that Cancel has something to throw away.
    w.click("IncRTMsCB");
    w.click("CancelButton");
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_TRUE(w.dialogs.calls.empty());
    EXPECT_EQ(filesIn(w.folder.path()), (Lines{"Kestrove.ini", "KestroveDataSource.sua"}));
    EXPECT_EQ(readBytes(w.folder / "Kestrove.ini"), settings);
}

// A folder where the output should go: the error is shown, the window stays with the
// user's choices, and a second OK with a proper name succeeds.
TEST(OkButton, FileErrorKeepsTheWindowOpenForASecondTry) {
    RunningWindow w;
    w.start();
    w.click("IncGVSsCB");
    std::filesystem::create_directory(w.folder / "a folder");
    w.dialogs.saveAnswers.push_back(w.folder / "a folder");
    w.click("OKButton");
    // The save dialog comes first and the error second. The check is fatal because entry 1 is read
    // next.
    ASSERT_EQ(w.dialogs.calls.size(), 2u);
    EXPECT_TRUE(w.dialogs.calls[1].starts_with("error: ")) << w.dialogs.calls[1];
    EXPECT_NE(w.dialogs.calls[1].find("a folder"), std::string::npos) << w.dialogs.calls[1];
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_TRUE(w.control<QCheckBox>("IncGVSsCB")->isChecked());
    EXPECT_TRUE(std::filesystem::is_directory(w.folder / "a folder"));

    w.dialogs.saveAnswers.push_back(w.folder / "second.sua");
    w.click("OKButton");
    // Save, error, save: the second try adds one entry and no further error.
    EXPECT_EQ(w.dialogs.calls.size(), 3u);
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_FALSE(readBytes(w.folder / "second.sua").empty());
    EXPECT_NE(readBytes(w.folder / "Kestrove.ini").find("GVSs\r\n"), std::string::npos);
}

// The club's name is bytes in the ANSI code page: shown decoded, stored and written as read.
TEST(OkButton, AccentedClubNameRoundTripsByteForByte) {
    // The space after \xe9 ends the escape; a hex digit there would be read as part of it.
    const std::string club = "Caf\xe9 GC";
    std::string master = readBytes(sampleMaster());
    const std::string original = "TITLE=Tarnside GC";
    // If the sample no longer held this title, find would return npos and replace would throw, so
    // the test cannot go on with an unchanged master.
    master.replace(master.find(original), original.size(), "TITLE=" + club);

    RunningWindow first;
    // Must come before start(), which reads the master file into the window.
    writeBytes(first.folder / "KestroveDataSource.sua", master);
    first.start();
    auto* clubs = first.control<QComboBox>("HomeClubSelection");
    // The list holds decoded text, so the search uses the Unicode name and not the byte E9. A name
    // that is not found gives -1.
    int row = clubs->findText(QString::fromUtf8("Caf\u00e9 GC"));
    ASSERT_GT(row, 0) << "the name is not shown decoded";
    first.frontPage("TSHomeClub");
    pick(clubs, row);
    first.dialogs.saveAnswers.push_back(first.folder / "out.sua");
    first.click("OKButton");
    EXPECT_NE(readBytes(first.folder / "Kestrove.ini").find("HOME=" + club + "\r\n"),
              std::string::npos);
    EXPECT_NE(
        readBytes(first.folder / "out.sua").find("TYPE=OTHER\r\nCLASS=G\r\nTITLE=" + club + "\r\n"),
        std::string::npos);

    // The second window gets the saved settings and the same master, so the stored bytes have to
    // match the club again and lead to the same row.
    RunningWindow second(readBytes(first.folder / "Kestrove.ini"));
    writeBytes(second.folder / "KestroveDataSource.sua", master);
    second.start();
    EXPECT_EQ(second.control<QComboBox>("HomeClubSelection")->currentIndex(), row);
    EXPECT_EQ(second.model().options.HomeClubIndex, row);
}

}  // namespace
}  // namespace kestrove::testing
