// kestrove-map-timing DIR [FORMAT]: how long the map takes over the master file in DIR with
// its saved choices: working out the picture once per change, drawing it, and finding the
// airspace under the pointer. Prints one line of milliseconds per step.
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <filesystem>
#include <iostream>

#include "base/Dialogs.h"
#include "run/MapRun.h"
#include "run/StartUp.h"
#include "ui/MapView.h"

namespace {

class ConsoleOnlyDialogs : public kestrove::Dialogs {
  public:
    void showMessage(const std::string& text) override { std::cerr << text << '\n'; }
    bool askYesNo(const std::string&) override { return false; }
    std::optional<std::filesystem::path> chooseSaveFile(const std::string&) override {
        return std::nullopt;
    }
    void showError(const kestrove::KestroveError& error) override {
        std::cerr << error.what() << '\n';
    }
};

double since(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: kestrove-map-timing DIR [FORMAT]\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    ConsoleOnlyDialogs dialogs;
    kestrove::SelectionModel model;
    if (!kestrove::LoadChoices(model, folder, dialogs)) return 1;
    if (argc > 2) model.options.OutputFormat = std::atoi(argv[2]);

    QElapsedTimer timer;
    timer.start();
    auto scene = std::make_shared<const kestrove::Scene>(kestrove::BuildMapScene(model, folder));
    const double build = since(timer);

    kestrove::MapView view;
    view.resize(1000, 800);
    timer.restart();
    view.setScene(scene);
    const double paths = since(timer);
    view.show();
    QApplication::processEvents();

    // Each zoom: how long the window's thread is held, then how long the full picture takes
    // (on the window's thread for a small map, away from it for a large one).
    constexpr int kDraws = 10;
    double slowest = 0, total = 0, heldLongest = 0, heldTotal = 0;
    for (int i = 0; i < kDraws; ++i) {
        view.zoomBy(i % 2 ? 0.8 : 1.25, QPointF(500, 400));
        timer.restart();
        view.repaint();
        const double held = since(timer);
        heldLongest = std::max(heldLongest, held);
        heldTotal += held;
        while (view.drawing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        slowest = std::max(slowest, view.lastDrawMilliseconds());
        total += view.lastDrawMilliseconds();
    }

    constexpr int kHovers = 200;
    timer.restart();
    QRandomGenerator random(1);
    for (int i = 0; i < kHovers; ++i)
        view.airspaceAt(QPointF(random.bounded(1000), random.bounded(800)));
    const double hover = since(timer) / kHovers;

    std::cout << scene->airspaces.size() << " airspaces; work out " << build << " ms; paths "
              << paths << " ms; draw " << total / kDraws << " ms (slowest " << slowest
              << " ms); window held per paint " << heldTotal / kDraws << " ms (longest "
              << heldLongest << " ms); hover " << hover << " ms\n";
    return 0;
}
