/*
 * Keeps the map window in step with the options window. Signals of the form's controls start a
 * timer; when it fires, the choices are read from the form as a copy and compared with those last
 * sent, and only a difference goes to the map. The controls are looked up among the form's
 * children once, in the constructor, so they must exist before it runs.
 */
#include "ui/MapFollower.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/KestroveTopForm.h"
#include "ui/MapWindow.h"

namespace kestrove {
namespace {

bool sameStates(const CheckListModel& a, const CheckListModel& b) {
    // The sizes must agree first, as the loop indexes both lists by the size of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a.item(i).checked != b.item(i).checked) return false;
    return true;
}

bool sameWaveBoxes(const std::vector<WaveBoxEntry>& a, const std::vector<WaveBoxEntry>& b) {
    // The form with both ends makes lists of different length unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const WaveBoxEntry& x, const WaveBoxEntry& y) {
                          return x.Enabled == y.Enabled && x.Boundaries == y.Boundaries;
                      });
}

}  // namespace

bool sameChoices(const SelectionModel& a, const SelectionModel& b) {
    return a.options == b.options && sameWaveBoxes(a.waveBoxes, b.waveBoxes) &&
           sameStates(a.loaList, b.loaList) && sameStates(a.raaList, b.raaList) &&
           a.GlidingClubs == b.GlidingClubs;
}

MapFollower::MapFollower(TKestroveTopForm& form, std::filesystem::path workingDir)
    : QObject(&form), form_(form), workingDir_(std::move(workingDir)) {
    // The window places its Map button with the rest of its row.
    button_ = form.findChild<QPushButton*>("MapButton");
    if (button_) connect(button_, &QPushButton::clicked, this, &MapFollower::open);
    // An interval of 0 fires once control is back in the event loop, and starting a running timer
    // only restarts it, so a burst of signals from one action leads to one reading.
    soon_.setSingleShot(true);
    soon_.setInterval(0);
    connect(&soon_, &QTimer::timeout, this, &MapFollower::follow);
    watchControls();
}

void MapFollower::open() {
    if (!window_) {
        window_ = new TMapForm(workingDir_, &form_);
        window_->placeBeside(form_);
    }
    // Changes made while the map was hidden were not followed; forgetting the last choices makes
    // follow() send the present ones in any case.
    shown_.reset();
    follow();
    window_->show();
    window_->raise();
}

// Some handlers set other controls with their signals blocked: the choices are read once the
// user's action is through, and only a change is worked out.
void MapFollower::watchControls() {
    const auto later = [this] { choicesMayHaveChanged(); };
    for (auto* box : form_.findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, later);
    for (auto* radio : form_.findChildren<QRadioButton*>())
        connect(radio, &QRadioButton::toggled, this, later);
    for (auto* list : form_.findChildren<QComboBox*>()) {
        connect(list, &QComboBox::currentIndexChanged, this, later);
        connect(list, &QComboBox::activated, this, later);
    }
    for (auto* list : form_.findChildren<QListWidget*>())
        connect(list, &QListWidget::itemChanged, this, later);
    for (auto* button : form_.findChildren<QPushButton*>()) {
        // The Map button needs no watching, as open() calls follow() itself.
        if (button != button_) connect(button, &QPushButton::clicked, this, later);
    }
}

void MapFollower::choicesMayHaveChanged() {
    if (window_ && window_->isVisible()) soon_.start();
}

void MapFollower::follow() {
    if (!window_) return;
    SelectionModel choices = form_.currentChoices();
    if (shown_ && sameChoices(*shown_, choices)) return;
    window_->showChoices(choices);
    shown_ = std::move(choices);
}

}  // namespace kestrove
