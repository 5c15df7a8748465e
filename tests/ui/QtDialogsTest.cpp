#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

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
    std::filesystem::remove_all(chosenFolder);
    answerSave(next, seen, std::nullopt);
    EXPECT_EQ(seen.folder, shownPath(working.path()));
    EXPECT_EQ(seen.name, "UK_1226.air");
}

}  // namespace
}  // namespace kestrove::testing
