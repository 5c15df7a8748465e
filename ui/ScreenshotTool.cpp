// kestrove-screenshots DIR: starts the program over the working directory as a user would,
// accepting the disclaimer, and saves the welcome dialog, each tab and the map window as PNG
// files in DIR.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <filesystem>
#include <iostream>

#include "base/Dialogs.h"
#include "ui/AnsiText.h"
#include "ui/KestroveTopForm.h"
#include "ui/MapFollower.h"
#include "ui/MapWindow.h"
#include "ui/PageControl.h"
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

bool save(QWidget& window, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    QString file = folder.filePath(name);
    if (window.grab().save(file)) {
        std::cout << file.toStdString() << '\n';
        return true;
    }
    std::cerr << "could not write " << file.toStdString() << '\n';
    return false;
}

QString slug(QString caption) {
    return caption.toLower().replace(' ', '-');
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrove");
    if (argc != 2) {
        std::cerr << "usage: kestrove-screenshots DIR\n";
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 1;

    ConsoleOnlyDialogs dialogs;
    kestrove::TKestroveTopForm options(std::filesystem::current_path());
    kestrove::TStartForm welcome;
    kestrove::centreOn(options, welcome);
    options.setWelcome(&welcome);
    options.setDialogs(&dialogs);
    bool saved = true;
    options.setShowWelcome([&] {
        welcome.show();
        saved = save(welcome, folder, "welcome.png") && saved;
        welcome.hide();
        return kestrove::TStartForm::kAccepted;
    });
    options.show();
    if (!QTest::qWaitFor([&] { return options.startUpDone(); }, 10000) || dialogs.failed) return 1;

    auto* tabs = options.findChild<kestrove::PageControl*>("PageControl1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QString name = QString("tab-%1-%2.png").arg(i + 1).arg(slug(tabs->caption(i)));
        saved = save(options, folder, name) && saved;
    }

    options.map().open();
    kestrove::TMapForm* map = options.map().window();
    map->resize(640, 760);
    if (!QTest::qWaitFor([&] { return !map->busy(); }, 10000)) return 1;
    QApplication::processEvents();
    saved = save(*map, folder, "map.png") && saved;
    return saved ? 0 : 1;
}
