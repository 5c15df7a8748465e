// kestrove-screenshots DIR [TAG]: starts the program over the working directory as a user
// would, accepting the disclaimer, and saves the welcome dialog, each tab, the whole screen
// with both windows where the start-up puts them, and the map window, as PNG files in DIR,
// each name ending in "-TAG" when a tag is given. It prints each file and where each window
// stands on the screen.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <iostream>

#include "base/Dialogs.h"
#include "ui/AnsiText.h"
#include "ui/KestroveTopForm.h"
#include "ui/MapFollower.h"
#include "ui/MapWindow.h"
#include "ui/PageControl.h"
#include "ui/ScreenFit.h"
#include "ui/Welcome.h"
#include "ui/WindowPlacement.h"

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

// The window's frame in logical pixels and the scale its design was drawn at.
void report(const kestrove::DesignedWindow& window, const char* name) {
    const QRect frame = window.frameGeometry();
    std::cout << name << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
              << frame.height() << ", client " << window.width() << "x" << window.height()
              << ", design scale " << window.designScale() << (window.scrolls() ? ", scrolls" : "")
              << '\n';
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

    ConsoleOnlyDialogs dialogs;
    kestrove::TKestroveTopForm options(std::filesystem::current_path());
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

    options.map().open();
    kestrove::TMapForm* map = options.map().window();
    map->resize(640, 760);
    if (!QTest::qWaitFor([&] { return !map->busy(); }, 10000)) return 1;
    QApplication::processEvents();
    shots.save(*map, "map");
    return shots.saved() ? 0 : 1;
}
