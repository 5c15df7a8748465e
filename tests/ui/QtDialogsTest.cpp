#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "ModalSupport.h"
#include "TestSupport.h"
#include "ui/AnsiText.h"
#include "ui/QtDialogs.h"

namespace kestrove::testing {
namespace {

TEST(AnsiText, DecodesWindows1252) {
    const struct {
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {"Plain ASCII", u"Plain ASCII"},
        {"Caf\xe9 \xc0 \xff", u"Caf\u00e9 \u00c0 \u00ff"},
        {"\x80 \x8a \x91x\x92 \x96 \x99 \x9f", u"\u20ac \u0160 \u2018x\u2019 \u2013 \u2122 \u0178"},
        {"\x81\x8d\x8f\x90\x9d", u"\u0081\u008d\u008f\u0090\u009d"},  // unassigned: C1 controls
    };
    for (const auto& c : cases) EXPECT_EQ(fromAnsi(c.bytes), QString::fromUtf16(c.text)) << c.bytes;
}

struct Box {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

Box answer(QWidget& dialog, QMessageBox::StandardButton button, Box& seen) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    EXPECT_NE(box, nullptr);
    if (!box) return seen;
    seen = {box->text(), box->icon(), box->standardButtons()};
    QTest::mouseClick(box->button(button), Qt::LeftButton);
    return seen;
}

TEST(QtDialogs, MessageShowsItsCrSeparatedLinesDecoded) {
    QtDialogs dialogs(nullptr, ".");
    Box seen;
    bool acted = false;
    whileModal<bool>(
        [&] {
            dialogs.showMessage("User file not found.\rCaf\xe9 created.");
            return true;
        },
        [&](QWidget& d) { answer(d, QMessageBox::Ok, seen); }, acted);
    ASSERT_TRUE(acted);
    EXPECT_EQ(seen.text, QString::fromUtf8("User file not found.\nCaf\u00e9 created."));
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

// The records left out read down a list, one a line, under the sentence that says what
// happened; Enter closes it.
TEST(QtDialogs, RecordsLeftOutAreOneListAndEnterClosesIt) {
    QtDialogs dialogs(nullptr, ".");
    QString said;
    QStringList listed;
    bool acted = false;
    whileModal<bool>(
        [&] {
            dialogs.showLeftOut(
                "out.sua was written without 12 records:", "m.sua",
                {{3, "POINT position \"N51X000 W0010000\" not well formed in the record \"A\""},
                 {9, "no boundary lines in the record \"Caf\xe9\""},
                 {0, "and 10 more"}});
            return true;
        },
        [&](QWidget& dialog) {
            said = dialog.findChild<QLabel*>()->text();
            auto* list = dialog.findChild<QListWidget*>("LeftOutList");
            for (int i = 0; list && i < list->count(); ++i) listed << list->item(i)->text();
            QTest::keyClick(&dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        },
        acted);
    ASSERT_TRUE(acted);
    EXPECT_EQ(said, "out.sua was written without 12 records:\n\nm.sua:");
    EXPECT_EQ(listed, (QStringList{"line 3: POINT position \"N51X000 W0010000\" not well formed "
                                   "in the record \"A\"",
                                   QString::fromUtf8("line 9: no boundary lines in the record "
                                                     "\"Caf\u00e9\""),
                                   "and 10 more"}));
}

// Before the program ends it says what it wrote, in full; Enter closes the box, and the file
// manager is offered where there is one.
TEST(QtDialogs, WhatWasWrittenIsSaidWithThePathTheFormatAndTheAirspaces) {
    const WrittenOutput written{"/home/pilot/UK_1226.txt", "Open Air", 49, 1};
    EXPECT_EQ(writtenText(written),
              QDir::toNativeSeparators("/home/pilot/UK_1226.txt").prepend("Written: ") +
                  "\nFormat: Open Air\n49 airspaces\n1 record of the master file left out, "
                  "as listed before");
    QtDialogs dialogs(nullptr, ".");
    Box seen;
    bool acted = false;
    whileModal<bool>(
        [&] {
            dialogs.showWritten(written);
            return true;
        },
        [&](QWidget& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            seen.text = box->text();
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                      box->button(QMessageBox::Ok));
            QTest::keyClick(&dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        },
        acted);
    ASSERT_TRUE(acted);
    EXPECT_EQ(seen.text, writtenText(written));
}

TEST(QtDialogs, QuestionIsAnErrorBoxWithYesAndNo) {
    QtDialogs dialogs(nullptr, ".");
    for (auto button : {QMessageBox::Yes, QMessageBox::No}) {
        Box seen;
        bool acted = false;
        bool yes = whileModal<bool>([&] { return dialogs.askYesNo("Overwrite?"); },
                                    [&](QWidget& d) { answer(d, button, seen); }, acted);
        ASSERT_TRUE(acted);
        EXPECT_EQ(yes, button == QMessageBox::Yes);
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    }
}

TEST(QtDialogs, ErrorNamesTheFile) {
    QtDialogs dialogs(nullptr, ".");
    Box seen;
    bool acted = false;
    whileModal<bool>(
        [&] {
            dialogs.showError(KestroveError("/work/Kestrove.ini", 3, "not a number"));
            return true;
        },
        [&](QWidget& d) { answer(d, QMessageBox::Ok, seen); }, acted);
    ASSERT_TRUE(acted);
    EXPECT_EQ(seen.text, shownPath("/work/Kestrove.ini") + ", line 3: not a number");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

// What the user reads in the save dialog: the folder it shows and the name in the name box.
struct SaveDialogSeen {
    QString folder;
    QString name;
    QSize size;
    bool asks = false;
    bool filtered = true;
};

// The user looks at the save dialog, then confirms the name shown, another one, or cancels.
std::optional<std::filesystem::path> answerSave(QtDialogs& dialogs, SaveDialogSeen& seen,
                                                std::optional<QString> choice) {
    bool acted = false;
    auto chosen = whileModal<std::optional<std::filesystem::path>>(
        [&] { return dialogs.chooseSaveFile("UK_1226.air"); },
        [&](QWidget& d) {
            auto* dialog = qobject_cast<QFileDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            auto* folder = dialog->findChild<QComboBox*>("lookInCombo");
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(folder, nullptr);
            ASSERT_NE(name, nullptr);
            seen = {folder->currentText(), name->text(), dialog->size(),
                    !dialog->testOption(QFileDialog::DontConfirmOverwrite),
                    dialog->nameFilters().size() > 1 || !dialog->defaultSuffix().isEmpty()};
            // As the user types a path into the name box.
            if (choice && !choice->isEmpty()) name->setText(*choice);
            QDialog* asDialog = dialog;  // accept() is public only there
            choice ? asDialog->accept() : asDialog->reject();
        },
        acted);
    EXPECT_TRUE(acted);
    return chosen;
}

// The proposed name stands in the working folder the first time; what the user confirms
// comes back as a path in the platform's spelling, and cancelling gives nothing. The dialog
// is wide enough for its columns, filters nothing and asks before overwriting.
TEST(QtDialogs, SaveDialogProposesTheNameInTheWorkingFolder) {
    QSettings().clear();
    ScratchFolder folder;
    QtDialogs dialogs(nullptr, folder.path());
    for (bool confirm : {true, false}) {
        SaveDialogSeen seen;
        auto chosen =
            answerSave(dialogs, seen, confirm ? std::optional<QString>("") : std::nullopt);
        EXPECT_EQ(seen.folder, shownPath(folder.path()));
        EXPECT_EQ(seen.name, "UK_1226.air");
        EXPECT_TRUE(seen.asks);
        EXPECT_FALSE(seen.filtered);
        EXPECT_GE(seen.size.width(), 720);
        EXPECT_GE(seen.size.height(), 440);
        if (confirm) {
            ASSERT_TRUE(chosen.has_value());
            // Compared as spelt: Windows paths compare equal whichever separators they use.
            EXPECT_EQ(chosen->native(), (folder / "UK_1226.air").native());
        } else {
            EXPECT_FALSE(chosen.has_value());
        }
    }
}

// The next program start opens the dialog where the last output went, with the new proposed
// name; a cancelled dialog changes nothing, and a folder since removed gives the working one.
TEST(QtDialogs, SaveDialogOpensInTheFolderOfTheLastOutput) {
    QSettings().clear();
    ScratchFolder working, elsewhere;
    std::filesystem::create_directory(elsewhere / "flights");
    const std::filesystem::path chosenFolder = elsewhere / "flights";
    {
        QtDialogs first(nullptr, working.path());
        SaveDialogSeen seen;
        auto chosen = answerSave(first, seen, pathToQString(chosenFolder / "mine.air"));
        ASSERT_EQ(chosen, chosenFolder / "mine.air");
    }
    QtDialogs next(nullptr, working.path());
    SaveDialogSeen seen;
    answerSave(next, seen, std::nullopt);
    EXPECT_EQ(seen.folder, shownPath(chosenFolder));
    EXPECT_EQ(seen.name, "UK_1226.air");
    answerSave(next, seen, std::nullopt);
    EXPECT_EQ(seen.folder, shownPath(chosenFolder));
    // Windows removes a folder once nothing holds it open, and the dialog just closed may
    // still be watching it for a moment.
    std::filesystem::remove_all(chosenFolder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(chosenFolder); }, 5000));
    answerSave(next, seen, std::nullopt);
    EXPECT_EQ(seen.folder, shownPath(working.path()));
    EXPECT_EQ(seen.name, "UK_1226.air");
}

// Offered a second type of file, the dialog lists the output first and the other after it;
// choosing the other gives the proposed name in the name box its extension, in the same
// folder, and comes back with the choice.
TEST(QtDialogs, SaveDialogOffersAnotherFileTypeAndTellsWhichWasChosen) {
    QSettings().clear();
    ScratchFolder folder;
    QtDialogs dialogs(nullptr, folder.path());
    const SaveFileType others[] = {{.name = "GeoJSON", .extension = ".geojson"}};
    for (bool other : {false, true}) {
        QStringList types;
        QString shownFolder, proposed;
        bool acted = false;
        auto chosen = whileModal<std::optional<SaveChoice>>(
            [&] { return dialogs.chooseSaveFileOf("UK_1226.txt", others); },
            [&](QWidget& d) {
                auto* dialog = qobject_cast<QFileDialog*>(&d);
                ASSERT_NE(dialog, nullptr);
                types = dialog->nameFilters();
                auto* list = dialog->findChild<QComboBox*>("fileTypeCombo");
                ASSERT_NE(list, nullptr);
                if (other) {
                    // As the user picks the type from the list.
                    list->setCurrentIndex(1);
                    emit list->activated(1);
                    emit list->textActivated(list->itemText(1));
                }
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                auto* shown = dialog->findChild<QComboBox*>("lookInCombo");
                ASSERT_NE(name, nullptr);
                ASSERT_NE(shown, nullptr);
                proposed = name->text();
                shownFolder = shown->currentText();
                QDialog* asDialog = dialog;
                asDialog->accept();
            },
            acted);
        ASSERT_TRUE(acted);
        ASSERT_EQ(types.size(), 2);
        EXPECT_EQ(types[1], "GeoJSON (*.geojson)");
        ASSERT_TRUE(chosen.has_value());
        const char* expected = other ? "UK_1226.geojson" : "UK_1226.txt";
        EXPECT_EQ(proposed, expected);
        EXPECT_EQ(shownFolder, shownPath(folder.path()));
        EXPECT_EQ(chosen->path, folder / expected);
        EXPECT_EQ(chosen->other, other ? &others[0] : nullptr);
    }
}

// The master file chosen in the save dialog is refused over the dialog while it stays open,
// before any "replace?" question; another name then goes through. The user acts from a queued
// call, not a timer, so that the timer answering the boxes over the dialog can fire inside it.
TEST(QtDialogs, SaveDialogRefusesTheMasterFileBeforeAskingToReplaceIt) {
    QSettings().clear();
    ScratchFolder folder;
    writeBytes(folder / "KestroveDataSource.sua", "*UK_1226.sua\r\n");
    QtDialogs dialogs(nullptr, folder.path());
    std::vector<Box> boxes;
    QTimer answerBoxes;
    answerBoxes.setInterval(10);
    QObject::connect(&answerBoxes, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes.push_back({box->text(), box->icon(), box->standardButtons()});
        QTest::keyClick(box, Qt::Key_Escape);
    });
    answerBoxes.start();
    bool stayedOpen = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nameBox, nullptr);
            // As the user picks a name: selectFile() clears the list's selection, and the
            // name goes into the name box whether or not that has the focus.
            const auto enter = [dialog, nameBox](const QString& name) {
                dialog->selectFile(name);
                nameBox->setText(name);
            };
            QDialog* asDialog = dialog;  // accept() is public only there
            enter("KestroveDataSource.sua");
            asDialog->accept();
            stayedOpen = dialog->isVisible();
            enter("mine.air");
            asDialog->accept();
            if (dialog->isVisible()) asDialog->reject();
        },
        Qt::QueuedConnection);
    const std::optional<std::filesystem::path> chosen = dialogs.chooseSaveFile("UK_1226.air");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, pathToQString(folder / "KestroveDataSource.sua") +
                                 ": this is the master file the output is made from; save the "
                                 "output under another name");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(chosen, folder / "mine.air");
}

}  // namespace
}  // namespace kestrove::testing
