#include "ui/MapWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "run/MapRun.h"
#include "ui/AnsiText.h"
#include "ui/ChangesPanel.h"
#include "ui/MapView.h"
#include "ui/QtDialogs.h"

namespace kestrove {
namespace {

constexpr const char* kPlaceKey = "MapWindow/geometry";
constexpr int kGap = 8;
constexpr int kNarrowest = 320;
constexpr int kTitleBar = 40;
const QSize kFirstSize(640, 720);

QSettings userSettings() {
    return QSettings(QSettings::UserScope, "Kestrove", "Kestrove");
}

}  // namespace

TMapForm::TMapForm(std::filesystem::path workingDir, QWidget* parent)
    : QWidget(parent, Qt::Window), workingDir_(std::move(workingDir)) {
    setObjectName("MapForm");
    setWindowTitle("Kestrove map: what the output holds");
    view_ = new MapView(this);
    count_ = new QLabel(this);
    count_->setObjectName("MapCount");
    count_->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setObjectName("MapStatus");
    fitButton_ = new QPushButton("&Fit", this);
    fitButton_->setObjectName("MapFitButton");
    fitButton_->setToolTip("Show everything the output holds (key 0)");
    connect(fitButton_, &QPushButton::clicked, view_, &MapView::fit);
    connect(view_, &MapView::hovered, status_, &QLabel::setText);
    connect(&watcher_, &QFutureWatcher<Result>::finished, this, &TMapForm::buildDone);

    auto* top = new QHBoxLayout;
    top->addWidget(count_, 1);
    top->addWidget(fitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    // The changes take the place of the map of the output while they are shown.
    changes_ = new ChangesPanel(workingDir_, this);
    top->addWidget(changes_->offerButton());
    layout->addWidget(changes_, 1);
    connect(changes_, &ChangesPanel::openChanged, this, [this](bool open) {
        for (QWidget* part : {static_cast<QWidget*>(view_), static_cast<QWidget*>(count_),
                              static_cast<QWidget*>(fitButton_), static_cast<QWidget*>(status_)})
            part->setVisible(!open);
    });
    layout->addWidget(status_);
    status_->setText("Wheel: zoom, drag: move, + - arrows 0: keys");
    resize(kFirstSize);
}

TMapForm::~TMapForm() {
    watcher_.waitForFinished();
}

void TMapForm::showChoices(const SelectionModel& choices) {
    waiting_ = choices;
    if (!watcher_.isRunning()) startBuild();
}

bool TMapForm::busy() const {
    return watcher_.isRunning() || waiting_.has_value();
}

void TMapForm::startBuild() {
    SelectionModel choices = std::move(*waiting_);
    waiting_.reset();
    std::filesystem::path folder = workingDir_;
    watcher_.setFuture(QtConcurrent::run([choices = std::move(choices), folder]() -> Result {
        try {
            auto scene = std::make_shared<const Scene>(BuildMapScene(choices, folder));
            auto paths = std::make_shared<const ScenePaths>(pathsOf(*scene));
            return {std::move(scene), std::move(paths), {}};
        } catch (const KestroveError& error) {
            return {nullptr, nullptr, errorText(error).toStdString()};
        }
    }));
}

void TMapForm::buildDone() {
    Result result = watcher_.result();
    if (waiting_) {
        startBuild();
        return;
    }
    if (result.scene) {
        count_->setText(fromAnsi(result.scene->countLine));
        view_->setScene(result.scene, result.paths);
    } else {
        count_->setText(QString::fromStdString(result.error));
        view_->setScene(nullptr);
    }
    emit sceneShown();
}

QString TMapForm::countLine() const {
    return count_->text();
}

// In ends one past the last pixel, so that the gaps count true.
QRect placeBeside(const QRect& options, const QRect& room, QSize wanted) {
    const int optionsEnd = options.x() + options.width(), roomEnd = room.x() + room.width();
    const int right = roomEnd - optionsEnd - kGap;
    const int left = options.x() - room.x() - kGap;
    QSize size = wanted.boundedTo(room.size());
    QPoint at;
    if (right >= size.width() || right >= left) {
        if (right >= kNarrowest) size.setWidth(std::min(size.width(), right));
        at.setX(std::min(optionsEnd + kGap, roomEnd - size.width()));
    } else {
        if (left >= kNarrowest) size.setWidth(std::min(size.width(), left));
        at.setX(std::max(room.x(), options.x() - kGap - size.width()));
    }
    const int lowest = std::max(room.y(), room.y() + room.height() - size.height());
    at.setY(std::clamp(options.y(), room.y(), lowest));
    return QRect(at, size);
}

void TMapForm::placeBeside(const QWidget& options) {
    if (restoreGeometry(userSettings().value(kPlaceKey).toByteArray())) return;
    const QScreen* screen = options.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kFirstSize);
    // The frame of this window is not known before it is shown: leave room for a title bar.
    const QRect place = kestrove::placeBeside(options.frameGeometry(),
                                              room.adjusted(0, 0, 0, -kTitleBar), kFirstSize);
    resize(place.size());
    move(place.topLeft());
}

void TMapForm::savePlace() const {
    userSettings().setValue(kPlaceKey, saveGeometry());
}

void TMapForm::closeEvent(QCloseEvent* event) {
    savePlace();
    QWidget::closeEvent(event);
}

void TMapForm::hideEvent(QHideEvent* event) {
    savePlace();
    QWidget::hideEvent(event);
}

}  // namespace kestrove
