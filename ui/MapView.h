// The map itself: draws a scene and lets the user look around it. The wheel zooms about the
// pointer, dragging pans, +, -, the arrows and 0 (fit) work from the keyboard; the airspace
// or the mark of a record left out under the pointer is highlighted and told.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <memory>
#include <stop_token>

#include "map/Scene.h"
#include "ui/MapPainter.h"

namespace kestrove {

class MapView : public QWidget {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent = nullptr);
    ~MapView() override;

    // A new picture; the view keeps where it looks unless it has never been fitted. A drawing
    // of the picture before is stopped. The paths are made here when they are not given.
    void setScene(std::shared_ptr<const Scene> scene,
                  std::shared_ptr<const ScenePaths> paths = nullptr);
    const Scene* scene() const { return scene_.get(); }

    void fit();
    // The user's own look around the map: it keeps its view from then on.
    void zoomBy(double factor, QPointF about);
    void panBy(QPointF pixels);
    // Metres of the map per pixel, and the map point at the middle of the view.
    double metresPerPixel() const { return metresPerPixel_; }
    QPointF centre() const { return centre_; }

    // The airspace at a point of the widget: the smallest that holds it, or -1.
    int airspaceAt(QPointF position) const;
    // The mark of a record left out nearest a point of the widget, within a few pixels, or -1.
    int markAt(QPointF position) const;
    int highlighted() const { return highlighted_; }
    // Shows an area of the map with room around it, and marks an airspace of the scene (or
    // none, -1) until another is marked or the scene changes.
    void showArea(const MapBox& area);
    void select(int airspace);
    int selected() const { return selected_; }
    // How long the last full draw of the map took, in milliseconds, and what it drew.
    double lastDrawMilliseconds() const { return lastDraw_; }
    const DrawnCounts& lastDrawCounts() const { return drawn_.counts; }
    // True while a picture is being drawn away from the window's thread, until the view has
    // taken it.
    bool drawing() const { return drawingAway_; }
    // Drawings given up because the look or the picture moved on before they were done.
    std::size_t drawingsStopped() const { return drawingsStopped_; }

  signals:
    // What the pointer is over, as text; empty when nothing.
    void hovered(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // Where the view looks: what a drawn picture of the map depends on.
    struct Look {
        QPointF centre;
        double metresPerPixel = 0;
        QSize size;
        qreal ratio = 1;
        const Scene* scene = nullptr;
        int highlighted = -1;
        bool operator==(const Look&) const = default;
    };
    struct Drawn {
        QImage image;
        Look look;
        // Held, so that no new scene takes the address the look knows it by.
        std::shared_ptr<const Scene> scene;
        double milliseconds = 0;
        DrawnCounts counts;
        bool stopped = false;
    };

    Look look() const;
    QTransform toWidget() const;
    void viewChanged();
    void hover(QPointF position);
    void startDrawing();
    void stopDrawing();
    void drawingDone();
    bool drawsQuickly() const;

    std::shared_ptr<const Scene> scene_;
    std::shared_ptr<const ScenePaths> paths_;
    bool fitted_ = false;
    // Until the user zooms or moves the map, it fits itself again to every new size.
    bool followsFit_ = false;
    QPointF centre_;
    double metresPerPixel_ = 1000;
    int highlighted_ = -1;
    int selected_ = -1;
    int hoveredMark_ = -1;
    bool dragging_ = false;
    QPointF dragFrom_;
    // The map as last drawn. A map that takes long to draw is drawn away from the window's
    // thread; until it is ready the last picture stands in, moved and scaled to where the view
    // now looks. A drawing for a look that has gone is stopped, and the look that stands then
    // is drawn.
    Drawn drawn_;
    QFutureWatcher<Drawn> drawing_;
    // Until the view has taken a drawing, no other is started: each one is seen to its end.
    bool drawingAway_ = false;
    Look drawingLook_;
    std::stop_source stopDrawing_;
    double lastDraw_ = 0;
    std::size_t drawingsStopped_ = 0;
    // The vertices of the scene's distinct airspaces, which the first drawing goes by.
    std::size_t vertices_ = 0;
};

// "NAME: Class D, SFC to 2500ALT"
QString describe(const MapAirspace& airspace);

}  // namespace kestrove
