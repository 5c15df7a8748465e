#include "ui/MapWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "run/MapRun.h"
#include "ui/AnsiText.h"
#include "ui/ChangesPanel.h"
#include "ui/MapPlacement.h"
#include "ui/MapView.h"
#include "ui/QtDialogs.h"
#include "ui/ScreenFit.h"

namespace kestrove {
namespace {

constexpr const char* kPlaceKey = "MapWindow/geometry";
const QSize kFirstSize(640, 720);
constexpr int kMargin = 6;
// Mainland UK at the height of a laptop's screen, with the legend beside Scotland.
constexpr int kUsefulWidth = 320;
constexpr const char* kHint =
    "Zoom with the wheel or the + and - keys, move by dragging or with the arrow keys; "
    "0 or Fit shows everything.";

// The application's own settings, in its format, as for all else the program keeps per user:
// a test run points that format at a folder of its own.
QSettings userSettings() {
    return QSettings();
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
    status_->setWordWrap(true);
    fitButton_ = new QPushButton("&Fit", this);
    fitButton_->setObjectName("MapFitButton");
    fitButton_->setToolTip("Show everything the output holds (key 0)");
    connect(fitButton_, &QPushButton::clicked, view_, &MapView::fit);
    connect(view_, &MapView::hovered, this, &TMapForm::showHovered);
    connect(&watcher_, &QFutureWatcher<Result>::finished, this, &TMapForm::buildDone);

    // The count has the whole width, so that it stays a line or two on a narrow map; the
    // buttons stand on their own row below it.
    changes_ = new ChangesPanel(workingDir_, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(changes_->offerButton());
    buttons->addWidget(fitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(count_);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);
    // The changes take the place of the map of the output while they are shown.
    layout->addWidget(changes_, 1);
    connect(changes_, &ChangesPanel::openChanged, this, [this](bool open) {
        for (QWidget* part : {static_cast<QWidget*>(view_), static_cast<QWidget*>(count_),
                              static_cast<QWidget*>(fitButton_), static_cast<QWidget*>(status_)})
            part->setVisible(!open);
    });
    layout->addWidget(status_);
    showHovered(QString());
    resize(kFirstSize);
}

TMapForm::~TMapForm() {
    stopBuild_.request_stop();
    watcher_.waitForFinished();
}

void TMapForm::showChoices(const SelectionModel& choices) {
    waiting_ = choices;
    if (watcher_.isRunning()) {
        stopBuild_.request_stop();
        return;
    }
    startBuild();
}

bool TMapForm::busy() const {
    return watcher_.isRunning() || waiting_.has_value();
}

void TMapForm::startBuild() {
    SelectionModel choices = std::move(*waiting_);
    waiting_.reset();
    std::filesystem::path folder = workingDir_;
    stopBuild_ = std::stop_source();
    auto build = [choices = std::move(choices), folder](std::stop_token stop) -> Result {
        try {
            auto scene = std::make_shared<const Scene>(BuildMapScene(choices, folder, stop));
            auto paths = std::make_shared<const ScenePaths>(pathsOf(*scene));
            return {std::move(scene), std::move(paths), {}};
        } catch (const MapStopped&) {
            return {nullptr, nullptr, {}, true};
        } catch (const KestroveError& error) {
            return {nullptr, nullptr, errorText(error).toStdString()};
        }
    };
    watcher_.setFuture(QtConcurrent::run(build, stopBuild_.get_token()));
}

void TMapForm::buildDone() {
    Result result = watcher_.result();
    if (waiting_ || result.stopped) {
        if (waiting_) startBuild();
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

// The footer is as high as the hint needs at the window's width, and stays so whatever it
// tells, so that the map does not change size under the pointer.
void TMapForm::resizeEvent(QResizeEvent* event) {
    const int width = event->size().width() - 2 * kMargin;
    const int lines = 2 * status_->fontMetrics().lineSpacing();
    const QRect hint = status_->fontMetrics().boundingRect(QRect(0, 0, width, 10000),
                                                           Qt::TextWordWrap, QString(kHint));
    status_->setFixedHeight(std::max(lines, hint.height()) + 2);
    QWidget::resizeEvent(event);
}

// Over nothing, the footer tells how to look around the map.
void TMapForm::showHovered(const QString& text) {
    status_->setText(text.isEmpty() ? QString(kHint) : text);
}

void TMapForm::placeBeside(QWidget& options) {
    if (restoreGeometry(userSettings().value(kPlaceKey).toByteArray())) return;
    // This window's frame is not known before it is shown: the options window's stands in.
    // Frames are known in whole logical pixels, which at 125% or 150% may round a screen
    // pixel away: the room is a pixel smaller each way so that the frame stays inside.
    const QMargins frame = frameMargins(*this);
    const int sides = frame.left() + frame.right();
    const QRect room = availableArea(options).marginsRemoved({0, 0, 1, 1});
    const SideBySide place = placeSideBySide(options.frameGeometry(), room,
                                             {.wanted = kFirstSize.grownBy(frame),
                                              .useful = kUsefulWidth + sides,
                                              .smallest = minimumSizeHint().width() + sides});
    if (place.options != options.frameGeometry()) options.move(place.options.topLeft());
    resize(place.map.size().shrunkBy(frame));
    move(place.map.topLeft());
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
