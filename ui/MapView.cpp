#include "ui/MapView.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/AnsiText.h"

namespace kestrove {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kWheelNotch = 120.0;
constexpr double kArrowStep = 0.1;       // of the view's size
constexpr double kLargestScale = 20000;  // metres per pixel: the whole of Europe
constexpr double kSmallestScale = 5;
// An area shown on its own takes this share of the view, so that its surroundings show too.
constexpr double kShownShare = 0.6;
// A map that draws slower than this, or has more airspaces than that, is drawn away from
// the window's thread.
constexpr double kSlowDraw = 40;
constexpr std::size_t kManyAirspaces = 2000;

// The scene through look's view into a picture of its size; any thread.
QImage draw(const Scene& scene, const ScenePaths& paths, const QTransform& toWidget, QSize size,
            qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintScene(painter, scene, paths, toWidget, size, -1);
    return image;
}

QTransform widgetTransform(QPointF centre, double metresPerPixel, QSize size) {
    const double s = 1.0 / metresPerPixel;
    return QTransform(s, 0, 0, -s, size.width() / 2.0 - centre.x() * s,
                      size.height() / 2.0 + centre.y() * s);
}

}  // namespace

QString describe(const MapAirspace& shape) {
    const Airspace& a = shape.airspace;
    return fromAnsi(a.name) + ": " + fromAnsi(classLabel(a.code)) + ", " + fromAnsi(a.base) +
           " to " + fromAnsi(a.top);
}

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName("MapView");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&drawing_, &QFutureWatcher<Drawn>::finished, this, &MapView::drawingDone);
}

MapView::~MapView() {
    drawing_.waitForFinished();
}

void MapView::setScene(std::shared_ptr<const Scene> scene,
                       std::shared_ptr<const ScenePaths> paths) {
    scene_ = std::move(scene);
    if (!paths && scene_) paths = std::make_shared<const ScenePaths>(pathsOf(*scene_));
    paths_ = std::move(paths);
    highlighted_ = -1;
    selected_ = -1;
    if (!fitted_ && scene_) {
        fit();
        return;
    }
    viewChanged();
}

void MapView::fit() {
    if (!scene_) return;
    const MapBox& e = scene_->extent;
    centre_ = QPointF((e.left + e.right) / 2, (e.bottom + e.top) / 2);
    const double w = std::max(1, width()), h = std::max(1, height());
    metresPerPixel_ = std::max((e.right - e.left) / w, (e.top - e.bottom) / h);
    metresPerPixel_ = std::clamp(metresPerPixel_, kSmallestScale, kLargestScale);
    fitted_ = true;
    followsFit_ = true;
    viewChanged();
}

void MapView::showArea(const MapBox& area) {
    if (area.empty) return;
    centre_ = QPointF((area.left + area.right) / 2, (area.bottom + area.top) / 2);
    const double w = std::max(1, width()), h = std::max(1, height());
    metresPerPixel_ =
        std::max((area.right - area.left) / w, (area.top - area.bottom) / h) / kShownShare;
    metresPerPixel_ = std::clamp(metresPerPixel_, kSmallestScale, kLargestScale);
    fitted_ = true;
    viewChanged();
}

void MapView::select(int airspace) {
    selected_ =
        scene_ && airspace >= 0 && static_cast<std::size_t>(airspace) < scene_->airspaces.size()
            ? airspace
            : -1;
    update();
}

void MapView::zoomBy(double factor, QPointF about) {
    const QPointF before = toWidget().inverted().map(about);
    metresPerPixel_ = std::clamp(metresPerPixel_ / factor, kSmallestScale, kLargestScale);
    const QPointF after = toWidget().inverted().map(about);
    centre_ += before - after;
    followsFit_ = false;
    viewChanged();
}

void MapView::panBy(QPointF pixels) {
    if (pixels.isNull()) return;
    centre_ += QPointF(-pixels.x() * metresPerPixel_, pixels.y() * metresPerPixel_);
    followsFit_ = false;
    viewChanged();
}

MapView::Look MapView::look() const {
    return {centre_, metresPerPixel_, size(), devicePixelRatioF(), scene_.get()};
}

QTransform MapView::toWidget() const {
    return widgetTransform(centre_, metresPerPixel_, size());
}

void MapView::viewChanged() {
    update();
}

int MapView::airspaceAt(QPointF position) const {
    if (!scene_) return -1;
    const QPointF at = toWidget().inverted().map(position);
    int best = -1;
    double smallest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < paths_->airspaces.size(); ++i) {
        const QRectF& b = paths_->bounds[i];
        if (at.x() < b.left() || at.x() > b.right() || at.y() < b.top() || at.y() > b.bottom())
            continue;
        const double area = b.width() * b.height();
        if (area < smallest && paths_->airspaces[i].contains(at)) {
            smallest = area;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void MapView::hover(QPointF position) {
    const int found = airspaceAt(position);
    if (found == highlighted_) return;
    highlighted_ = found;
    emit hovered(found >= 0 ? describe(scene_->airspaces[static_cast<std::size_t>(found)])
                            : QString());
    update();
}

void MapView::startDrawing() {
    const Look wanted = look();
    std::shared_ptr<const Scene> scene = scene_;
    std::shared_ptr<const ScenePaths> paths = paths_;
    auto job = [wanted, scene, paths]() -> Drawn {
        QElapsedTimer timer;
        timer.start();
        QImage image(wanted.size * wanted.ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(wanted.ratio);
        if (scene) {
            image = draw(*scene, *paths,
                         widgetTransform(wanted.centre, wanted.metresPerPixel, wanted.size),
                         wanted.size, wanted.ratio);
        } else {
            image.fill(Qt::lightGray);
        }
        return {std::move(image), wanted, static_cast<double>(timer.nsecsElapsed()) / 1e6};
    };
    if (lastDraw_ <= kSlowDraw && (!scene || scene->airspaces.size() <= kManyAirspaces)) {
        drawn_ = job();
        lastDraw_ = drawn_.milliseconds;
        return;
    }
    drawing_.setFuture(QtConcurrent::run(job));
}

void MapView::drawingDone() {
    drawn_ = drawing_.result();
    lastDraw_ = drawn_.milliseconds;
    update();
}

void MapView::paintEvent(QPaintEvent*) {
    if (drawn_.look != look() && !drawing_.isRunning()) startDrawing();
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xdf, 0xea, 0xf2));
    if (drawn_.look.metresPerPixel > 0) {
        // The picture drawn last, from where it was drawn to where the view now looks.
        const Look& then = drawn_.look;
        painter.setTransform(
            widgetTransform(then.centre, then.metresPerPixel, then.size).inverted() * toWidget());
        painter.drawImage(QPointF(0, 0), drawn_.image);
        painter.resetTransform();
    }
    if (!scene_) return;
    for (int marked : {selected_, highlighted_}) {
        if (marked < 0) continue;
        const MapAirspace& shape = scene_->airspaces[static_cast<std::size_t>(marked)];
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setTransform(toWidget());
        QColor fill = colourOf(shape.colour);
        fill.setAlpha(70);
        QPen pen(colourOf(shape.colour), 2.5);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(fill);
        painter.drawPath(paths_->airspaces[static_cast<std::size_t>(marked)]);
        painter.resetTransform();
    }
    paintLegend(painter, *scene_, size());
}

void MapView::resizeEvent(QResizeEvent*) {
    if (followsFit_ && scene_) {
        fit();
        return;
    }
    viewChanged();
}

void MapView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (notches != 0) zoomBy(std::pow(kZoomStep, notches), event->position());
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        panBy(event->position() - dragFrom_);
        dragFrom_ = event->position();
        return;
    }
    hover(event->position());
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    unsetCursor();
    panBy(event->position() - dragFrom_);
    hover(event->position());
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const QPointF middle(width() / 2.0, height() / 2.0);
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomBy(kZoomStep, middle);
            break;
        case Qt::Key_Minus:
            zoomBy(1 / kZoomStep, middle);
            break;
        case Qt::Key_0:
            fit();
            break;
        case Qt::Key_Left:
            panBy(QPointF(width() * kArrowStep, 0));
            break;
        case Qt::Key_Right:
            panBy(QPointF(-width() * kArrowStep, 0));
            break;
        case Qt::Key_Up:
            panBy(QPointF(0, height() * kArrowStep));
            break;
        case Qt::Key_Down:
            panBy(QPointF(0, -height() * kArrowStep));
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void MapView::leaveEvent(QEvent*) {
    if (highlighted_ < 0) return;
    highlighted_ = -1;
    emit hovered(QString());
    update();
}

}  // namespace kestrove
