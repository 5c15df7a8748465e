#include "ui/KestroveTopForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/OutputFormats.h"
#include "model/WindowRules.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"
#include "ui/AnsiText.h"
#include "ui/CheckList.h"
#include "ui/KeptMasters.h"
#include "ui/MapFollower.h"
#include "ui/PageControl.h"
#include "ui/QtDialogs.h"
#include "ui/RadioGroup.h"
#include "ui/ScreenFit.h"
#include "ui/Welcome.h"
#include "ui/WindowPlacement.h"

namespace kestrove {
namespace {

// Program changes of a selection never reach the handlers: those listen to activated(),
// which only the user raises; the blocker keeps currentIndexChanged quiet as well.
void setPosition(QComboBox* list, int position) {
    QSignalBlocker quiet(list);
    list->setCurrentIndex(position);
}

template <typename Texts>
void fill(QComboBox* list, const Texts& texts, int position) {
    QSignalBlocker quiet(list);
    list->clear();
    for (const auto& text : texts) list->addItem(fromAnsi(text));
    list->setCurrentIndex(position);
}

std::vector<std::string_view> formatNames() {
    std::vector<std::string_view> names;
    for (const OutputFormatEntry& format : kOutputFormats) names.push_back(format.Name);
    return names;
}

// A control without a choice (possible only before its items exist) leaves the field alone.
void takePosition(int position, int& field) {
    if (position >= 0) field = position;
}

}  // namespace

TKestroveTopForm::TKestroveTopForm(std::filesystem::path workingDir, QWidget* parent)
    : DesignedWindow(parent, Qt::Window),
      workingDir_(std::move(workingDir)),
      ownDialogs_(std::make_unique<QtDialogs>(this, workingDir_)),
      showWelcome_([this] { return welcome_ ? welcome_->exec() : TStartForm::kAccepted; }) {
    buildControls();
    connectHandlers();
    map_ = std::make_unique<MapFollower>(*this, workingDir_);
    clearLists(model_);
    showChoices();
    // Created now, so that its frame is known before it is placed.
    create();
}

TKestroveTopForm::~TKestroveTopForm() = default;

void TKestroveTopForm::setWelcome(TStartForm* welcome) {
    welcome_ = welcome;
}
void TKestroveTopForm::setShowWelcome(std::function<int()> showWelcome) {
    showWelcome_ = std::move(showWelcome);
}
void TKestroveTopForm::setDialogs(Dialogs* dialogs) {
    dialogs_ = dialogs;
}

Dialogs& TKestroveTopForm::dialogs() {
    return dialogs_ ? *dialogs_ : *ownDialogs_;
}

void TKestroveTopForm::connectHandlers() {
    connect(CLBWaveBox, &CheckList::toggled, this, &TKestroveTopForm::WaveBoxClick);
    for (int i = 0; i < presetButtons_.size(); ++i)
        connect(presetButtons_[i], &QPushButton::clicked, this, [this, i] { PresetClick(i); });
    connect(OmitNorthOfDE, &QComboBox::activated, this, &TKestroveTopForm::OmitNorthOfDEChange);
    connect(OmitSouthOfDE, &QComboBox::activated, this, &TKestroveTopForm::OmitSouthOfDEChange);
    connect(HomeClubSelection, &QComboBox::activated, this,
            &TKestroveTopForm::HomeClubSelectionChange);
    connect(OKButton, &QPushButton::clicked, this, &TKestroveTopForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TKestroveTopForm::Abort);
}

// Qt activates the window again whenever a dialog over it closes, so only the first
// activation starts up. The start-up runs once the activation is through, as it nests the
// welcome dialog's event loop.
bool TKestroveTopForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        QMetaObject::invokeMethod(this, &TKestroveTopForm::StartHere, Qt::QueuedConnection);
    }
    return QDialog::event(event);
}

void TKestroveTopForm::StartHere() {
    if (welcome_) {
        welcome_->move(frameGeometry().topLeft());
        keepOnScreen(*welcome_);
        centreOn(*this, *welcome_);
    }
    // Only an accepted disclaimer lets the user in.
    const bool rejected = showWelcome_() != TStartForm::kAccepted;
    // The defaults are in place whatever the files hold: the controls show the model as far
    // as the loading got, and the loading has shown its own error.
    LoadChoices(model_, workingDir_, dialogs());
    showChoices();
    PageControl1->setCurrentIndex(0);
    startUpDone_ = true;
    // A rejected disclaimer ends the program, once the sequence has run to its end.
    if (rejected) close();
}

void TKestroveTopForm::showChoices() {
    const SelectionOptions& options = model_.options;
    fill(OmitNorthOfDE, northLatitudeItems(), options.OmitNorthIndex);
    fill(OmitSouthOfDE, southLatitudeItems(), options.OmitSouthIndex);
    fill(OutputFormatDE, formatNames(), options.OutputFormat);
    ExcludeAboveCB->setChecked(options.ExcludeAbove);
    IncHIRTAsCB->setChecked(options.IncHIRTAs);
    IncRTMsCB->setChecked(options.IncRTMs);
    IncGVSsCB->setChecked(options.IncGVSs);
    IncMATZsCB->setChecked(options.IncMATZs);
    RGMicrolight->setPosition(options.Microlight);
    RGUnlicenced->setPosition(options.Unlicenced);
    RGATZs->setPosition(options.ATZasD ? 1 : 0);
    ExcludeGCCB->setChecked(options.ExcludeGC);
    RGILS->setPosition(options.ILSMode);
    CLBWaveBox->showModel(model_.waveBoxList);
    CLBLoA->showModel(model_.loaList);
    CLBRAA->showModel(model_.raaList);
    fill(HomeClubSelection, homeClubItems(model_), model_.homeClubChoice.selected);
    setWindowTitle(fromAnsi(model_.caption));
}

// The controls hold the choices until OK; the wave boxes and the home club are in the
// model already, by their handlers.
void TKestroveTopForm::takeChoices() {
    takeChoicesInto(model_);
}

SelectionModel TKestroveTopForm::currentChoices() const {
    SelectionModel model = model_;
    takeChoicesInto(model);
    return model;
}

void TKestroveTopForm::takeChoicesInto(SelectionModel& model) const {
    SelectionOptions& options = model.options;
    takePosition(OutputFormatDE->currentIndex(), options.OutputFormat);
    options.IncHIRTAs = IncHIRTAsCB->isChecked();
    options.IncRTMs = IncRTMsCB->isChecked();
    options.IncGVSs = IncGVSsCB->isChecked();
    options.IncMATZs = IncMATZsCB->isChecked();
    takePosition(RGMicrolight->position(), options.Microlight);
    takePosition(RGUnlicenced->position(), options.Unlicenced);
    options.ATZasD = RGATZs->position() == 1;
    takePosition(RGILS->position(), options.ILSMode);
    options.ExcludeGC = ExcludeGCCB->isChecked();
    options.ExcludeAbove = ExcludeAboveCB->isChecked();
    takePosition(OmitNorthOfDE->currentIndex(), options.OmitNorthIndex);
    takePosition(OmitSouthOfDE->currentIndex(), options.OmitSouthIndex);
    CLBLoA->takeCheckStates(model.loaList);
    CLBRAA->takeCheckStates(model.raaList);
}

void TKestroveTopForm::WaveBoxClick() {
    CLBWaveBox->takeCheckStates(model_.waveBoxList);
    pairWaveBoxItems(model_);
    CLBWaveBox->refresh(model_.waveBoxList);
}

void TKestroveTopForm::PresetClick(int preset) {
    int north = OmitNorthOfDE->currentIndex();
    int south = OmitSouthOfDE->currentIndex();
    applyLatitudePreset(kLatitudePresets.at(static_cast<std::size_t>(preset)), north, south);
    setPosition(OmitNorthOfDE, north);
    setPosition(OmitSouthOfDE, south);
}

void TKestroveTopForm::OmitNorthOfDEChange() {
    int south = OmitSouthOfDE->currentIndex();
    southFollowsNorth(OmitNorthOfDE->currentIndex(), south);
    setPosition(OmitSouthOfDE, south);
}

void TKestroveTopForm::OmitSouthOfDEChange() {
    int north = OmitNorthOfDE->currentIndex();
    northFollowsSouth(north, OmitSouthOfDE->currentIndex());
    setPosition(OmitNorthOfDE, north);
}

void TKestroveTopForm::HomeClubSelectionChange() {
    chooseHomeClub(model_, HomeClubSelection->currentIndex());
}

// Written and Cancelled both end the program; after a failure the window stays as it was,
// ready for another OK.
void TKestroveTopForm::OKButtonClick() {
    takeChoices();
    const RunResult result = DoIt(model_, workingDir_, dialogs());
    // The next master is compared with the one this output was made from.
    if (result == RunResult::Written) keepUsedMaster(workingDir_, dialogs());
    if (result != RunResult::Failed) done(QDialog::Accepted);
}

void TKestroveTopForm::Abort() {
    QDialog::reject();
}

void TKestroveTopForm::reject() {
    Abort();
}

}  // namespace kestrove
