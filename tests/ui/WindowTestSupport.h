// The options window started over a scratch working folder, with the welcome dialog's answer
// and every other dialog scripted, and the user's clicks on its controls.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "ui/KestroveTopForm.h"
#include "ui/PageControl.h"
#include "ui/Welcome.h"
#include "ui/WindowPlacement.h"

// A text as a failing test names it.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace kestrove::testing {

inline std::filesystem::path sampleMaster() {
    return std::filesystem::path(KESTROVE_DATA) / "KestroveDataSource.sua";
}

struct RunningWindow {
    ScratchFolder folder;
    RecordingDialogs dialogs;
    TStartForm welcome;
    std::unique_ptr<TKestroveTopForm> form;
    int welcomeShown = 0;

    // The working folder holds the sample master file and, when given, a settings file.
    explicit RunningWindow(const std::string& settings = "") {
        std::filesystem::copy_file(sampleMaster(), folder / "KestroveDataSource.sua");
        if (!settings.empty()) writeBytes(folder / "Kestrove.ini", settings);
    }

    ~RunningWindow() {
        if (form) form->hide();
    }

    // Program entry: both windows created and placed, the options window not yet shown.
    void enter() {
        form = std::make_unique<TKestroveTopForm>(folder.path());
        form->setDialogs(&dialogs);
        form->setWelcome(&welcome);
        centreOn(*form, welcome);
    }

    // Program entry and the first activation, the welcome dialog answered with welcomeResult.
    void start(int welcomeResult = TStartForm::kAccepted) {
        enter();
        form->setShowWelcome([this, welcomeResult] {
            ++welcomeShown;
            return welcomeResult;
        });
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->startUpDone(); }, 5000))
            << "the start-up did not run";
    }

    const SelectionModel& model() const { return form->model(); }

    template <typename Control>
    Control* control(const char* name) const {
        auto* found = form->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    // The user clicks the tab of the page with that name.
    void frontPage(const char* pageName) const {
        auto* tabs = control<PageControl>("PageControl1");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->page(i)->objectName() == pageName) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                ASSERT_EQ(tabs->currentIndex(), i) << pageName;
                return;
            }
        }
        FAIL() << "no page " << pageName;
    }

    void click(const char* buttonName) const {
        QTest::mouseClick(control<QAbstractButton>(buttonName), Qt::LeftButton);
    }
};

// The user clicks the check box of one item of a check list.
inline void toggleItem(QListWidget* list, int row) {
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(row));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list->item(row)->text();
    QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// The user opens the drop-down list, walks to an item with the arrow keys and takes it.
inline void pick(QComboBox* list, int row) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
    int from = list->currentIndex();
    for (int i = from; i < row; ++i) QTest::keyClick(view, Qt::Key_Down);
    for (int i = from; i > row; --i) QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
    ASSERT_EQ(list->currentIndex(), row) << list->objectName().toStdString();
}

inline void pick(QComboBox* list, const char* text) {
    int row = list->findText(text);
    ASSERT_GE(row, 0) << text;
    pick(list, row);
}

inline std::string shown(const QString& text) {
    return text.toStdString();
}

}  // namespace kestrove::testing
