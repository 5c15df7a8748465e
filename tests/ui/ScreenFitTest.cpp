// The two windows on the screen they open on: run on a 1366 x 768 laptop at 100%, 125% and
// 150% text and on a screen too small for the design, each window and every control of it
// must be where the user can see it or scroll to it, and each kind of text keeps one size.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>
#include <map>
#include <set>

#include "ModalSupport.h"
#include "WindowTestSupport.h"
#include "ui/FitText.h"
#include "ui/QtDialogs.h"
#include "ui/ScreenFit.h"

namespace kestrove::testing {
namespace {

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

std::string name(const QWidget& widget) {
    if (auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return widget.parentWidget()->objectName().toStdString() + "/" + shown(radio->text());
    return widget.objectName().toStdString();
}

// The controls of the design, and the items of the radio groups, that are shown now.
QList<QWidget*> shownControls(const DesignedWindow& window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window.canvas()->findChildren<QWidget*>()) {
        const bool designed =
            !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_");
        if ((designed || qobject_cast<QRadioButton*>(widget)) && widget->isVisible())
            controls.append(widget);
    }
    return controls;
}

// The window's frame is inside the screen's available area; every control lies inside its
// container, and either on screen inside the window or, where the window scrolls, on the
// part the scroll bars reach.
void expectReachable(const DesignedWindow& window, const std::string& when) {
    const QRect area = availableArea(window);
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << when << ": frame " << describe(window.frameGeometry()) << " outside " << describe(area);
    const QRect client(window.mapToGlobal(QPoint(0, 0)), window.size());
    auto* scroller = window.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    if (window.scrolls()) {
        const QSize hidden = window.canvas()->size() - scroller->viewport()->size();
        EXPECT_GE(scroller->horizontalScrollBar()->maximum(), hidden.width()) << when;
        EXPECT_GE(scroller->verticalScrollBar()->maximum(), hidden.height()) << when;
    }
    for (QWidget* control : shownControls(window)) {
        QWidget* container = control->parentWidget();
        EXPECT_TRUE(container->rect().contains(control->geometry()))
            << when << ": " << name(*control) << " " << describe(control->geometry())
            << " outside its container " << describe(container->rect());
        if (window.scrolls()) continue;
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        EXPECT_TRUE(client.contains(onScreen) && area.contains(onScreen))
            << when << ": " << name(*control) << " at " << describe(onScreen);
    }
}

// Whatever takes the focus is scrolled into sight.
void expectFocusInSight(const DesignedWindow& window, const std::string& when) {
    auto* scroller = window.findChild<QScrollArea*>();
    for (QWidget* control : shownControls(window)) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QRect seen(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(scroller->viewport()->rect().intersects(seen))
            << when << ": " << name(*control) << " focused but out of sight at " << describe(seen);
    }
}

// The program's entry and start-up as main() runs them, with the welcome dialog shown where
// the start-up puts it and looked over before it is accepted.
TEST(OnScreen, BothWindowsAndEveryControlStayWithinReach) {
    RunningWindow w;
    w.enter();
    QRect optionsBefore;
    w.form->setShowWelcome([&] {
        optionsBefore = w.form->frameGeometry();
        w.welcome.show();
        QApplication::processEvents();
        expectReachable(w.welcome, "welcome");
        expectFocusInSight(w.welcome, "welcome");
        w.welcome.hide();
        return TStartForm::kAccepted;
    });
    w.form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form->startUpDone(); }, 5000));
    // The start-up centred the options window on the welcome dialog as far as the screen let it.
    const QRect area = availableArea(*w.form);
    EXPECT_EQ(
        w.form->frameGeometry(),
        keptInside(QRect(centredOn(optionsBefore, w.welcome.frameGeometry()), optionsBefore.size()),
                   area));
    auto* tabs = w.control<PageControl>("PageControl1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        const std::string page = tabs->page(i)->objectName().toStdString();
        expectReachable(*w.form, page);
        expectFocusInSight(*w.form, page);
    }
}

// Which texts share a size: the design font a text inherits or is given. Labels and captions
// of the window's base font, the group captions among them, are one kind.
std::map<std::string, std::vector<std::string>> kinds(const QWidget& window) {
    std::map<std::string, std::vector<std::string>> sizes;
    for (QWidget* text : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(text) && !qobject_cast<QAbstractButton*>(text) &&
            !qobject_cast<QGroupBox*>(text))
            continue;
        const QWidget* holder = text;
        while (!holder->testAttribute(Qt::WA_SetFont) && !holder->isWindow())
            holder = holder->parentWidget();
        sizes[holder->objectName().toStdString()].push_back(
            name(*text) + "=" + std::to_string(text->font().pixelSize()));
    }
    return sizes;
}

int sizeIn(const std::string& entry) {
    return std::stoi(entry.substr(entry.rfind('=') + 1));
}

TEST(OnScreen, EachKindOfTextKeepsOneSizeAndEveryTextFitsItsBox) {
    RunningWindow w;
    w.start();
    keepOnScreen(w.welcome);
    for (const DesignedWindow* window :
         {static_cast<DesignedWindow*>(w.form.get()), static_cast<DesignedWindow*>(&w.welcome)}) {
        for (const auto& [holder, texts] : kinds(*window)) {
            for (const std::string& text : texts)
                EXPECT_EQ(sizeIn(text), sizeIn(texts.front()))
                    << window->objectName().toStdString() << ": " << text << " beside "
                    << texts.front();
        }
        for (QWidget* text : window->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(text) && !qobject_cast<QCheckBox*>(text)) continue;
            EXPECT_TRUE(textFits(*text, text->font(), text->size()))
                << name(*text) << " " << describe(text->geometry()) << " at "
                << text->font().pixelSize() << " px";
        }
    }
    // The pair that once came out in two sizes.
    EXPECT_EQ(w.control<QLabel>("OPFormatLbl")->font().pixelSize(),
              w.control<QGroupBox>("RGATZs")->font().pixelSize());
    // The four body texts of the welcome dialog are one kind, though each is given its font.
    std::set<int> body;
    for (const char* label : {"Label5", "Label6", "Label3", "StaticText4"})
        body.insert(w.welcome.findChild<QLabel*>(label)->font().pixelSize());
    EXPECT_EQ(body.size(), 1u);
}

TEST(OnScreen, SaveDialogOpensReadableInsideTheScreen) {
    RunningWindow w;
    w.start();
    QtDialogs dialogs(w.form.get(), w.folder.path());
    bool acted = false;
    QSize size;
    QRect frame;
    std::vector<std::string> cutColumns;
    whileModal<std::optional<std::filesystem::path>>(
        [&] { return dialogs.chooseSaveFile("UK_1226.sua"); },
        [&](QWidget& d) {
            size = d.size();
            frame = d.frameGeometry();
            // Once the folder is read, the master file's size, type and date show in full.
            auto* details = d.findChild<QTreeView*>();
            ASSERT_NE(details, nullptr);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return details->model()->rowCount(details->rootIndex()) > 0; }, 5000));
            QApplication::processEvents();
            const QAbstractItemModel* files = details->model();
            for (int column = 1; column < details->header()->count(); ++column) {
                for (int row = 0; row < files->rowCount(details->rootIndex()); ++row) {
                    QString text =
                        files->index(row, column, details->rootIndex()).data().toString();
                    if (details->header()->sectionSize(column) <
                        details->fontMetrics().horizontalAdvance(text))
                        cutColumns.push_back(shown(text));
                }
            }
            d.close();
        },
        acted);
    ASSERT_TRUE(acted);
    const QRect area = availableArea(*w.form);
    EXPECT_TRUE(area.contains(frame)) << describe(frame) << " outside " << describe(area);
    // As wide as the screen allows, up to the width its columns need.
    EXPECT_GE(size.width(), std::min(720, area.width() - 16)) << size.width();
    EXPECT_GE(size.height(), std::min(440, area.height() - 40)) << size.height();
    EXPECT_EQ(cutColumns, std::vector<std::string>{});
}

}  // namespace
}  // namespace kestrove::testing
