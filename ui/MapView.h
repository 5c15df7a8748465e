// The map itself: draws a scene and lets the user look around it. The wheel zooms about the
// pointer, dragging pans, +, -, the arrows and 0 (fit) work from the keyboard; the airspace
// under the pointer is highlighted and told.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <memory>

#include "map/Scene.h"
#include "ui/MapPainter.h"

namespace kestrove {

class MapView : public QWidget {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent = nullptr);

    // A new picture; the view keeps where it looks unless it has never been fitted.
    void setScene(std::shared_ptr<const Scene> scene);
    const Scene* scene() const { return scene_.get(); }

    void fit();
    void zoomBy(double factor, QPointF about);
    void panBy(QPointF pixels);
    // Metres of the map per pixel, and the map point at the middle of the view.
    double metresPerPixel() const { return metresPerPixel_; }
    QPointF centre() const { return centre_; }

    // The airspace at a point of the widget: the smallest that holds it, or -1.
    int airspaceAt(QPointF position) const;
    int highlighted() const { return highlighted_; }
    // How long the last full draw of the map took, in milliseconds.
    double lastDrawMilliseconds() const { return lastDraw_; }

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
    QTransform toWidget() const;
    void viewChanged();
    void hover(QPointF position);
    void renderMap();

    std::shared_ptr<const Scene> scene_;
    ScenePaths paths_;
    bool fitted_ = false;
    QPointF centre_;
    double metresPerPixel_ = 1000;
    int highlighted_ = -1;
    bool dragging_ = false;
    QPointF dragFrom_;
    QPointF dragOffset_;
    // The map as last drawn, so that hovering and dragging draw no path again.
    QImage rendered_;
    bool renderedStale_ = true;
    double lastDraw_ = 0;
};

// "NAME: class D, SFC to 2500ALT"
QString describe(const MapAirspace& airspace);

}  // namespace kestrove
