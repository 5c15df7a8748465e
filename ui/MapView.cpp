/*
 * Shows a scene as a picture that can be zoomed, panned and pointed at, while large drawings are
 * kept off the window's thread. Input changes the centre, the scale or the marked airspace and
 * asks for a repaint; the paint compares the look of the last finished picture with the present
 * one and starts a drawing if they differ. At most one drawing runs away from the window's thread:
 * an outdated one is asked to stop, and the next starts from the paint that follows its end. Until
 * then the old picture is shown, shifted and scaled to the present view.
 */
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

#include "map/Outline.h"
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
// A map that draws slower than this, or whose airspaces have more vertices than that, is
// drawn away from the window's thread.
constexpr double kSlowDraw = 40;
constexpr std::size_t kManyVertices = 2000;
// A mark under the pointer is one this many pixels from it at most.
constexpr double kMarkReach = 6;

// Puts centre at the widget's middle; y is negated because metres grow northwards and pixels
// downwards. At 100 metres per pixel in a 1000 by 800 widget, a point 10,000 m east and 10,000 m
// north of centre lands at (600, 300).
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
    // Qt then no longer clears the widget before a paint, so paintEvent must cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&drawing_, &QFutureWatcher<Drawn>::finished, this, &MapView::drawingDone);
}

// The stop request makes the wait short; the job holds its own copies of what it draws and never
// touches the view.
MapView::~MapView() {
    stopDrawing();
    drawing_.waitForFinished();
}

// Takes a new scene, making its paths if none are given. The view is fitted only if it was never
// placed before, so a later scene appears at the same centre and scale.
void MapView::setScene(std::shared_ptr<const Scene> scene,
                       std::shared_ptr<const ScenePaths> paths) {
    stopDrawing();
    scene_ = std::move(scene);
    if (!paths && scene_) paths = std::make_shared<const ScenePaths>(pathsOf(*scene_));
    paths_ = std::move(paths);
    // These are indices into the previous scene's lists and mean nothing in the new one.
    highlighted_ = -1;
    selected_ = -1;
    hoveredMark_ = -1;
    vertices_ = 0;
    if (scene_) {
        for (std::size_t i : scene_->distinct) vertices_ += scene_->airspaces[i].outline.size();
    }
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
    // The larger ratio wins, so that both directions fit: 1,000 km by 1,200 km in 1000 by 800
    // pixels gives 1000 and 1500 metres per pixel, and 1500 is taken.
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
    // An area of 60 km by 30 km in 1000 by 800 pixels needs 60 metres per pixel; divided by 0.6
    // that is 100, and the area spans 600 of the 1000 pixels.
    metresPerPixel_ =
        std::max((area.right - area.left) / w, (area.top - area.bottom) / h) / kShownShare;
    metresPerPixel_ = std::clamp(metresPerPixel_, kSmallestScale, kLargestScale);
    fitted_ = true;
    viewChanged();
}

// An index outside the scene, or one given without a scene, clears the choice.
void MapView::select(int airspace) {
    selected_ =
        scene_ && airspace >= 0 && static_cast<std::size_t>(airspace) < scene_->airspaces.size()
            ? airspace
            : -1;
    update();
}

// Keeps the place under about where it is. With about 100 pixels right of the middle at 100 metres
// per pixel, a factor of 1.25 gives 80: the place was 10,000 m from the centre and must now be
// 8,000 m, so the centre moves 2,000 m east. At either limit of scale nothing moves.
void MapView::zoomBy(double factor, QPointF about) {
    const QPointF before = toWidget().inverted().map(about);
    metresPerPixel_ = std::clamp(metresPerPixel_ / factor, kSmallestScale, kLargestScale);
    const QPointF after = toWidget().inverted().map(about);
    centre_ += before - after;
    followsFit_ = false;
    viewChanged();
}

void MapView::panBy(QPointF pixels) {
    // A click without a drag ends here, so it does not stop the map from following its fit.
    if (pixels.isNull()) return;
    // The picture follows the pixels, so the centre goes the other way: 50 pixels to the right at
    // 100 metres per pixel move it 5,000 m west.
    centre_ += QPointF(-pixels.x() * metresPerPixel_, pixels.y() * metresPerPixel_);
    followsFit_ = false;
    viewChanged();
}

MapView::Look MapView::look() const {
    // The airspace under the pointer is marked; without one, the one chosen from a list.
    return {centre_,      metresPerPixel_,
            size(),       devicePixelRatioF(),
            scene_.get(), highlighted_ >= 0 ? highlighted_ : selected_};
}

QTransform MapView::toWidget() const {
    return widgetTransform(centre_, metresPerPixel_, size());
}

// Only asks for a paint: paintEvent finds out by itself what changed, and several changes before
// it cost one drawing.
void MapView::viewChanged() {
    update();
}

// Of the airspaces around the position, picks the one with the smallest bounding box, so that a
// small zone inside a large one can be reached. On equal areas the first in the scene stays.
int MapView::airspaceAt(QPointF position) const {
    if (!scene_) return -1;
    const QPointF at = toWidget().inverted().map(position);
    const MapPoint point{at.x(), at.y()};
    int best = -1;
    double smallest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < scene_->airspaces.size(); ++i) {
        const MapAirspace& airspace = scene_->airspaces[i];
        if (!airspace.bounds.contains(point)) continue;
        const double area = airspace.bounds.width() * airspace.bounds.height();
        if (area < smallest && ringContains(airspace.outline, point)) {
            smallest = area;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Measures in pixels, so the reach is the same at every zoom. Distances stay squared: an offset of
// (3, 4) gives 25, within 36, while (5, 4) gives 41 and misses. On equal distances the later mark
// wins.
int MapView::markAt(QPointF position) const {
    if (!scene_) return -1;
    const QTransform transform = toWidget();
    int best = -1;
    double nearest = kMarkReach * kMarkReach;
    for (std::size_t i = 0; i < scene_->marks.size(); ++i) {
        const MapPoint p = scene_->marks[i].position;
        const QPointF offset = transform.map(QPointF(p.x, p.y)) - position;
        const double distance = QPointF::dotProduct(offset, offset);
        if (distance <= nearest) {
            nearest = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// A mark stands over the airspaces: under the pointer, it is what is told.
void MapView::hover(QPointF position) {
    const int mark = markAt(position);
    const int found = mark >= 0 ? -1 : airspaceAt(position);
    // Without a change there is neither a signal nor a repaint, however often the pointer moves.
    if (found == highlighted_ && mark == hoveredMark_) return;
    highlighted_ = found;
    hoveredMark_ = mark;
    if (mark >= 0) {
        emit hovered(fromAnsi(leftOutText(scene_->marks[static_cast<std::size_t>(mark)])));
    } else {
        emit hovered(found >= 0 ? describe(scene_->airspaces[static_cast<std::size_t>(found)])
                                : QString());
    }
    update();
}

// The vertex count sends a large scene away even at its first drawing, before any time has been
// measured for it.
bool MapView::drawsQuickly() const {
    return lastDraw_ <= kSlowDraw && vertices_ <= kManyVertices;
}

void MapView::startDrawing() {
    const Look wanted = look();
    std::shared_ptr<const Scene> scene = scene_;
    std::shared_ptr<const ScenePaths> paths = paths_;
    // A stop once requested cannot be taken back, so each drawing needs a fresh source.
    stopDrawing_ = std::stop_source();
    // May run on another thread, so it captures copies and shared ownership, and paints on a
    // QImage, which Qt allows there.
    auto job = [wanted, scene, paths](std::stop_token stop) -> Drawn {
        QElapsedTimer timer;
        timer.start();
        Drawn drawn;
        // In device pixels: 1000 by 800 at a ratio of 2 makes 2000 by 1600, still painted in
        // widget coordinates thanks to the ratio set below.
        drawn.image = QImage(wanted.size * wanted.ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.image.setDevicePixelRatio(wanted.ratio);
        drawn.look = wanted;
        drawn.scene = scene;
        if (scene) {
            QPainter painter(&drawn.image);
            drawn.stopped =
                !paintScene(painter, *scene, *paths,
                            widgetTransform(wanted.centre, wanted.metresPerPixel, wanted.size),
                            wanted.size, wanted.highlighted, stop, &drawn.counts);
        } else {
            drawn.image.fill(Qt::lightGray);
        }
        drawn.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        return drawn;
    };
    if (drawsQuickly()) {
        // The empty token can never ask for a stop, so this picture is always complete.
        drawn_ = job({});
        lastDraw_ = drawn_.milliseconds;
        return;
    }
    drawingLook_ = wanted;
    drawingAway_ = true;
    drawing_.setFuture(QtConcurrent::run(job, stopDrawing_.get_token()));
}

void MapView::stopDrawing() {
    stopDrawing_.request_stop();
}

void MapView::drawingDone() {
    drawingAway_ = false;
    Drawn drawn = drawing_.result();
    if (drawn.stopped) {
        ++drawingsStopped_;
    } else {
        // Only a finished drawing replaces the picture and the time; the time of a stopped one
        // would make the map look quicker than it is.
        drawn_ = std::move(drawn);
        lastDraw_ = drawn_.milliseconds;
    }
    // The look may have moved on while it was drawn: the next paint draws the one that stands.
    update();
}

void MapView::paintEvent(QPaintEvent*) {
    if (drawn_.look != look()) {
        if (!drawingAway_) {
            startDrawing();
        } else if (drawingLook_ != look()) {
            // No new drawing starts here: drawingDone asks for another paint, which starts it.
            stopDrawing();
        }
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xdf, 0xea, 0xf2));
    if (drawn_.look.metresPerPixel > 0) {
        // The picture drawn last, from where it was drawn to where the view now looks.
        const Look& then = drawn_.look;
        // Takes a pixel of the old picture back to metres, then to its pixel in the present view;
        // Qt applies the left factor first.
        painter.setTransform(
            widgetTransform(then.centre, then.metresPerPixel, then.size).inverted() * toWidget());
        painter.drawImage(QPointF(0, 0), drawn_.image);
        painter.resetTransform();
    }
    if (!scene_) return;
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
    // Half a notch, 60, zooms by the square root of 1.25, about 1.12. A purely sideways scroll has
    // no notches and leaves the view alone.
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
        // Each move pans by the step since the last one, so the start must move along.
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
    // Hovering rested during the drag, so what now lies under the pointer is looked up afresh.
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
            // The picture goes right so that the view goes left; the other arrows work likewise.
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
            // Lets Qt pass keys the map does not use on to the parent.
            QWidget::keyPressEvent(event);
    }
}

void MapView::leaveEvent(QEvent*) {
    if (highlighted_ < 0 && hoveredMark_ < 0) return;
    highlighted_ = -1;
    hoveredMark_ = -1;
    emit hovered(QString());
    update();
}

}  // namespace kestrove
