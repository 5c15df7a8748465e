// The options window, the program's main window: six tabs of choices, OK and Cancel. It shows
// the core's selection model and forwards the user's actions to the core's handlers.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "base/Dialogs.h"
#include "model/SelectionModel.h"
#include "ui/DesignedWindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kestrove {

class CheckList;
class MapFollower;
class PageControl;
class QtDialogs;
class RadioGroup;
class TStartForm;

class TKestroveTopForm : public DesignedWindow {
    Q_OBJECT
  public:
    explicit TKestroveTopForm(std::filesystem::path workingDir, QWidget* parent = nullptr);
    ~TKestroveTopForm() override;

    // The welcome dialog the start-up places and shows. showWelcome shows it modally and
    // returns its result; exec() unless replaced, as the tests and the screenshots do.
    void setWelcome(TStartForm* welcome);
    void setShowWelcome(std::function<int()> showWelcome);
    // The dialogs of the start-up and of OK: the window's own Qt dialogs unless replaced.
    void setDialogs(Dialogs* dialogs);

    const SelectionModel& model() const { return model_; }
    // The choices as OK would take them from the controls, on a copy: the map follows them.
    SelectionModel currentChoices() const;
    // The map window and its button; the window exists once the map was opened.
    MapFollower& map() const { return *map_; }
    bool startUpDone() const { return startUpDone_; }

    // The start-up sequence: welcome dialog, defaults, saved settings, scan, first tab.
    void StartHere();

    // Handlers, run by the user's actions only.
    void WaveBoxClick();
    void PresetClick(int preset);
    void OmitNorthOfDEChange();
    void OmitSouthOfDEChange();
    void HomeClubSelectionChange();
    void OKButtonClick();
    void Abort();

    // Escape and the frame's close button act as Cancel.
    void reject() override;

  protected:
    bool event(QEvent* event) override;

  private:
    void buildControls();
    void buildButtonRow();
    void buildFixedSectors(QWidget* page);
    void buildWaveBoxes(QWidget* page);
    void buildLoAs(QWidget* page);
    void buildHomeClub(QWidget* page);
    void buildSpatial(QWidget* page);
    void buildRAAs(QWidget* page);
    void setTabOrders();
    void connectHandlers();

    void showChoices();
    void takeChoices();
    void takeChoicesInto(SelectionModel& model) const;
    Dialogs& dialogs();

    std::filesystem::path workingDir_;
    SelectionModel model_;
    std::unique_ptr<QtDialogs> ownDialogs_;
    Dialogs* dialogs_ = nullptr;
    TStartForm* welcome_ = nullptr;
    std::function<int()> showWelcome_;
    bool activated_ = false;
    bool startUpDone_ = false;
    std::unique_ptr<MapFollower> map_;

    PageControl* PageControl1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* MapButton = nullptr;
    RadioGroup* RGUnlicenced = nullptr;
    RadioGroup* RGMicrolight = nullptr;
    QCheckBox* IncHIRTAsCB = nullptr;
    QCheckBox* IncRTMsCB = nullptr;
    QCheckBox* IncGVSsCB = nullptr;
    QCheckBox* IncMATZsCB = nullptr;
    RadioGroup* RGATZs = nullptr;
    RadioGroup* RGILS = nullptr;
    QComboBox* OutputFormatDE = nullptr;
    CheckList* CLBWaveBox = nullptr;
    CheckList* CLBLoA = nullptr;
    QComboBox* HomeClubSelection = nullptr;
    QCheckBox* ExcludeGCCB = nullptr;
    QCheckBox* ExcludeAboveCB = nullptr;
    QComboBox* OmitNorthOfDE = nullptr;
    QComboBox* OmitSouthOfDE = nullptr;
    QList<QPushButton*> presetButtons_;
    CheckList* CLBRAA = nullptr;
};

}  // namespace kestrove
