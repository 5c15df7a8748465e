// A window built to a design in pixels: its controls stand on a canvas that the design's
// layout places, scaled down as a whole where the screen is too small for the design, and
// scrolled once scaling further would make the text too small to read.
#pragma once

#include <QDialog>

class QScrollArea;

namespace kestrove {

class DesignLayout;

class DesignedWindow : public QDialog {
    Q_OBJECT
  public:
    explicit DesignedWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The controls' container; positions on it are those of the design's client area.
    QWidget* canvas() const { return canvas_; }
    // Once the controls stand at their design places: the client area takes the design's
    // size, which is also the window's smallest.
    void takeDesign(QSize clientSize);
    // Scales the design so that the client area fits in room, the space the screen leaves
    // inside the window's frame; the client area takes the scaled size.
    void fitInto(QSize room);
    double designScale() const;
    bool scrolls() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QScrollArea* scroller_;
    QWidget* canvas_;
    DesignLayout* layout_ = nullptr;
    QSize design_;
};

}  // namespace kestrove
