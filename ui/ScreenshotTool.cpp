// kestrove-screenshots DIR [TAG]: starts the program over the working directory as a user
// would, accepting the disclaimer, and saves as PNG files in DIR, each name ending in "-TAG"
// when a tag is given: the first start's explanation, the welcome dialog, each tab, the whole
// screen as the start-up leaves it and again with the map opened beside the options window,
// the map in the formats with and without classes, the refusal of the master file as output
// and the about box. It prints each file and where each window stands on the screen.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <iostream>

#include "base/Dialogs.h"
#include "base/FileNames.h"
#include "run/OwnFiles.h"
#include "ui/AboutBox.h"
#include "ui/AnsiText.h"
#include "ui/KestroveTopForm.h"
#include "ui/MapFollower.h"
#include "ui/MapWindow.h"
#include "ui/PageControl.h"
#include "ui/QtDialogs.h"
#include "ui/RadioGroup.h"
#include "ui/ScreenFit.h"
#include "ui/Welcome.h"
#include "ui/WindowPlacement.h"
#include "ui/WorkingFolder.h"

namespace {

// Nobody is there to answer: messages go to standard error, so a fault in the sample
// cannot leave the tool waiting on a box no one sees.
class ConsoleOnlyDialogs : public kestrove::Dialogs {
  public:
    void showMessage(const std::string& text) override { std::cerr << text << '\n'; }
    bool askYesNo(const std::string& text) override {
        std::cerr << text << '\n';
        return false;
    }
    std::optional<std::filesystem::path> chooseSaveFile(const std::string&) override {
        return std::nullopt;
    }
    void showError(const kestrove::KestroveError& error) override {
        std::cerr << error.what() << '\n';
        failed = true;
    }
    bool failed = false;
};

class Shots {
  public:
    Shots(const QDir& folder, const QString& tag) : folder_(folder), tag_(tag) {}

    void save(const QPixmap& picture, const QString& name) {
        QString file =
            folder_.filePath(tag_.isEmpty() ? name + ".png" : name + "-" + tag_ + ".png");
        if (picture.save(file)) {
            std::cout << file.toStdString() << '\n';
        } else {
            std::cerr << "could not write " << file.toStdString() << '\n';
            saved_ = false;
        }
    }
    void save(QWidget& window, const QString& name) {
        QApplication::processEvents();
        save(window.grab(), name);
    }
    bool saved() const { return saved_; }

  private:
    QDir folder_;
    QString tag_;
    bool saved_ = true;
};

// The window's frame in logical pixels and, for a designed one, the scale it was drawn at.
void report(const QWidget& window, const char* name) {
    const QRect frame = window.frameGeometry();
    std::cout << name << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
              << frame.height() << ", client " << window.width() << "x" << window.height();
    if (auto* designed = qobject_cast<const kestrove::DesignedWindow*>(&window))
        std::cout << ", design scale " << designed->designScale()
                  << (designed->scrolls() ? ", scrolls" : "");
    std::cout << '\n';
}

// The screen as the pilot sees it, in its own pixels: each window's client area where it
// stands, the later one over the earlier, inside a thin line for its frame.
QPixmap screenWith(const QScreen& screen, const QList<QWidget*>& windows) {
    const qreal ratio = screen.devicePixelRatio();
    const QRect area = screen.geometry();
    QPixmap picture((area.size() * ratio));
    picture.fill(QColor(40, 60, 80));
    QPainter painter(&picture);
    painter.scale(ratio, ratio);
    for (QWidget* window : windows) {
        painter.setPen(QColor(20, 20, 20));
        painter.setBrush(QColor(200, 200, 200));
        painter.drawRect(
            window->frameGeometry().translated(-area.topLeft()).adjusted(0, 0, -1, -1));
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    }
    return picture;
}

QString slug(QString caption) {
    return caption.toLower().replace(' ', '-');
}

// Saves the first modal box that comes up while show() runs, then closes it.
void saveModal(Shots& shots, const QString& name, const std::function<void()>& show) {
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible()) return;
        poll.stop();
        shots.save(*box, name);
        box->close();
    });
    poll.start();
    show();
}

// The explanation of a first start from the menu, where no master file is and none was used
// before: the real dialog, over an empty folder, cancelled once saved.
void saveFirstStart(Shots& shots) {
    const std::filesystem::path here = std::filesystem::current_path();
    const std::filesystem::path empty = here / "empty";
    std::filesystem::create_directory(empty);
    std::filesystem::current_path(empty);
    QSettings nothingUsed(QString::fromStdString((empty / "settings.ini").string()),
                          QSettings::IniFormat);
    saveModal(shots, "first-start", [&] {
        kestrove::chooseWorkingFolder(std::nullopt, nothingUsed, kestrove::folderDialogs());
    });
    std::filesystem::current_path(here);
}

// The map as it first opens, the whole screen with it, and the map of the Glide Navigator
// format, whose airspaces have no class.
bool saveMaps(Shots& shots, kestrove::TKestroveTopForm& options) {
    options.map().open();
    kestrove::TMapForm* map = options.map().window();
    const auto drawn = [map] {
        // The map follows a change once the events of that change are through.
        QApplication::processEvents();
        if (!QTest::qWaitFor([map] { return !map->busy(); }, 10000)) return false;
        QApplication::processEvents();
        return true;
    };
    if (!drawn()) return false;
    report(*map, "map");
    report(options, "options beside it");
    shots.save(*map, "map");
    shots.save(screenWith(*options.screen(), {&options, map}), "screen-map");
    auto* format = options.findChild<QComboBox*>("OutputFormatDE");
    format->setCurrentIndex(1);
    if (!drawn()) return false;
    shots.save(*map, "map-glide-navigator");
    format->setCurrentIndex(0);
    return drawn();
}

// The boxes the window shows over itself: the refusal of the master file as the output's
// name, as the save dialog shows it, the about box, and what a run wrote.
void saveBoxes(Shots& shots, kestrove::TKestroveTopForm& options) {
    const std::filesystem::path here = std::filesystem::current_path();
    kestrove::QtDialogs dialogs(&options, here);
    if (std::optional<kestrove::KestroveError> refusal =
            kestrove::ownFileRefusal(here / kestrove::kMasterFileName, here))
        saveModal(shots, "refusal", [&] { dialogs.showError(*refusal); });
    if (auto* about = options.findChild<QAction*>("AboutAction"))
        saveModal(shots, "about", [about] { about->trigger(); });
    // What a run says before the program ends, here of a master with two records that do
    // not read, as a pilot meets them.
    const std::filesystem::path output = here / "UK_1226.txt";
    saveModal(shots, "left-out", [&] {
        dialogs.showLeftOut(
            output.string() +
                " was written without 2 records of the master file that could "
                "not be read; a glide computer loads the rest:",
            (here / "KestroveDataSource.sua").string(),
            {{18,
              "POINT position \"N51O129 W0005222\" not well formed in the record "
              "\"HAVERLEY CTR\""},
             {38, "CIRCLE centre \"N513430\" not well formed in the record \"KINGSMERE CTR\""}});
    });
    saveModal(shots, "written", [&] {
        dialogs.showWritten({output, "Open Air with colour", 48, 2});
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrove");
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: kestrove-screenshots DIR [TAG]\n";
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 1;
    Shots shots(folder, argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());

    saveFirstStart(shots);
    ConsoleOnlyDialogs dialogs;
    kestrove::TKestroveTopForm options(std::filesystem::current_path());
    kestrove::addAboutBox(options, std::filesystem::current_path());
    kestrove::TStartForm welcome;
    kestrove::centreOn(options, welcome);
    options.setWelcome(&welcome);
    options.setDialogs(&dialogs);
    QPixmap bothWindows;
    options.setShowWelcome([&] {
        welcome.show();
        shots.save(welcome, "welcome");
        report(welcome, "welcome");
        bothWindows = screenWith(*options.screen(), {&options, &welcome});
        welcome.hide();
        return kestrove::TStartForm::kAccepted;
    });
    options.show();
    if (!QTest::qWaitFor([&] { return options.startUpDone(); }, 10000) || dialogs.failed) return 1;
    report(options, "options");
    shots.save(bothWindows, "screen");

    auto* tabs = options.findChild<kestrove::PageControl*>("PageControl1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        shots.save(options, QString("tab-%1-%2").arg(i + 1).arg(slug(tabs->caption(i))));
    }

    tabs->setCurrentIndex(0);
    if (!saveMaps(shots, options)) return 1;
    saveBoxes(shots, options);
    return shots.saved() ? 0 : 1;
}
