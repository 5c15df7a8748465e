// kestrove-map-timing DIR [FORMAT]: how long the map takes over the master file in DIR with
// its saved choices: working out the picture once per change, drawing it fitted and zoomed in
// step by step down to the closest look, and finding what is under the pointer. Prints one
// line of milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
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

struct Draws {
    double slowest = 0, total = 0, heldLongest = 0;
    int count = 0;

    // One new look: how long the window's thread is held, then how long the full picture
    // takes (on the window's thread for a small map, away from it for a large one).
    double draw(kestrove::MapView& view) {
        QElapsedTimer timer;
        timer.start();
        view.repaint();
        heldLongest = std::max(heldLongest, since(timer));
        while (view.drawing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        const double took = view.lastDrawMilliseconds();
        slowest = std::max(slowest, took);
        total += took;
        ++count;
        return took;
    }
};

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
    view.setScene(scene);
    view.show();
    QApplication::processEvents();

    // Fitted, then closer by four each time about the middle, moved a quarter of the view at
    // each step, down to the closest look the map has; then fitted again.
    Draws draws;
    const QPointF middle(500, 400);
    view.fit();
    const double fitted = draws.draw(view);
    const std::size_t fittedVertices = view.lastDrawCounts().vertices;
    double previous = 0;
    while (view.metresPerPixel() != previous) {
        previous = view.metresPerPixel();
        view.zoomBy(4, middle);
        draws.draw(view);
        view.panBy(QPointF(250, 0));
        draws.draw(view);
    }
    view.fit();
    draws.draw(view);

    constexpr int kHovers = 200;
    timer.restart();
    QRandomGenerator random(1);
    for (int i = 0; i < kHovers; ++i) {
        const QPointF at(random.bounded(1000), random.bounded(800));
        view.markAt(at);
        view.airspaceAt(at);
    }
    const double hover = since(timer) / kHovers;

    std::cout << scene->airspaceCount << " airspaces (" << scene->distinct.size() << " distinct), "
              << scene->markCount << " marks; work out " << build << " ms; draw fitted " << fitted
              << " ms (" << fittedVertices << " vertices), " << draws.count << " draws "
              << draws.total / draws.count << " ms on average, "
              << "slowest " << draws.slowest << " ms; window held per paint at most "
              << draws.heldLongest << " ms; hover " << hover << " ms\n";
    return 0;
}
