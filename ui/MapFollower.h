// Joins the map window to the options window: the Map button beside OK and Cancel opens it,
// and every change of a control sends the choices as they stand to it at once.
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "model/SelectionModel.h"

class QPushButton;

namespace kestrove {

class TKestroveTopForm;
class TMapForm;

class MapFollower : public QObject {
    Q_OBJECT
  public:
    // Adds the Map button to the form, after Cancel in place and in the tab order.
    MapFollower(TKestroveTopForm& form, std::filesystem::path workingDir);

    void open();
    // Null until the map is first opened.
    TMapForm* window() const { return window_; }

  private:
    void watchControls();
    void choicesMayHaveChanged();
    void follow();

    TKestroveTopForm& form_;
    std::filesystem::path workingDir_;
    QPushButton* button_ = nullptr;
    TMapForm* window_ = nullptr;
    QTimer soon_;
    std::optional<SelectionModel> shown_;
};

// The same choices, as far as the output can tell them apart.
bool sameChoices(const SelectionModel& a, const SelectionModel& b);

}  // namespace kestrove
