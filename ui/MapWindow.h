// The map window: a resizable window beside the options window that shows what the output
// would hold, following every change of the choices. Its size and place are kept in the
// user's settings of the platform for the next start.
#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "map/Scene.h"
#include "model/SelectionModel.h"
#include "ui/MapPainter.h"

class QLabel;
class QPushButton;

namespace kestrove {

class ChangesPanel;
class MapView;

class TMapForm : public QWidget {
    Q_OBJECT
  public:
    TMapForm(std::filesystem::path workingDir, QWidget* parent = nullptr);
    ~TMapForm() override;

    // Works out the picture for these choices, away from the window's thread; a newer call
    // stops a picture still being worked out and replaces it.
    void showChoices(const SelectionModel& choices);
    // True while a picture is being worked out.
    bool busy() const;

    MapView* view() const { return view_; }
    // What changed since the master of the last output, offered by a button of its own.
    ChangesPanel* changes() const { return changes_; }
    QString countLine() const;

    // Stands where the user left it last time; the first time beside the options window,
    // which may move within its screen to make room.
    void placeBeside(QWidget& options);

  signals:
    // A new picture is shown (or the error that stopped it).
    void sceneShown();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Result {
        std::shared_ptr<const Scene> scene;
        std::shared_ptr<const ScenePaths> paths;
        std::string error;
        bool stopped = false;
    };
    void startBuild();
    void buildDone();
    void savePlace() const;
    void showHovered(const QString& text);

    std::filesystem::path workingDir_;
    MapView* view_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    ChangesPanel* changes_ = nullptr;
    QFutureWatcher<Result> watcher_;
    std::stop_source stopBuild_;
    std::optional<SelectionModel> waiting_;
};

}  // namespace kestrove
