// What changed since the master of the last output, in the map window: the changes as a list
// beside a map that draws them as kestrove-cli --changes-map does, the saved choices that no
// longer match at the top of the list, and a button to compare with any other master file.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "changes/ChangeScene.h"
#include "run/ChangeRun.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kestrove {

class MapView;

class ChangesPanel : public QWidget {
    Q_OBJECT
  public:
    ChangesPanel(std::filesystem::path workingDir, QWidget* parent);
    ~ChangesPanel() override;

    // The button the map window shows: "Changes since amendment N" while the master kept from
    // the last output has another amendment than the folder's, else one to compare masters.
    QPushButton* offerButton() const { return offer_; }
    // The changes from this master to the folder's, shown in the list and on the map.
    void compareWith(const std::filesystem::path& oldMaster);
    // Asks which master to compare with: a file dialog, unless a test replaces it.
    void setMasterChooser(std::function<std::optional<std::filesystem::path>()> choose);

    QListWidget* list() const { return list_; }
    MapView* view() const { return view_; }
    // The report shown; nothing before a comparison, or after one that could not be made.
    const ChangeRun* shown() const { return run_ ? &*run_ : nullptr; }

  signals:
    // The panel takes the place of the map of the output, or gives it back.
    void openChanged(bool open);

  private:
    void offerClicked();
    void compareClicked();
    void showChange(QListWidgetItem* item);
    void setOpen(bool open);
    void fill(const std::vector<QString>& messages);

    std::filesystem::path workingDir_;
    std::optional<std::filesystem::path> kept_;  // when its amendment differs from the folder's
    std::function<std::optional<std::filesystem::path>()> choose_;
    QPushButton* offer_ = nullptr;
    QLabel* title_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* back_ = nullptr;
    QListWidget* list_ = nullptr;
    MapView* view_ = nullptr;
    QLabel* status_ = nullptr;
    std::optional<ChangeRun> run_;
    std::shared_ptr<const changes::ChangeScene> scene_;
    std::vector<const changes::Change*> rows_;  // the change each selectable row tells
};

}  // namespace kestrove
