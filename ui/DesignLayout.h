// The controls of a window where its design puts them, at a scale that lets the window fit
// its screen. Each control keeps its distance to the edges of its container it is anchored
// to, so that pages and lists grow with an enlarged window while the rest holds its place;
// at the design's size every control stands exactly where the design puts it.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace kestrove {

// The edges a control keeps its distance to; left and top unless told. A control anchored to
// neither side of a direction keeps its place relative to the middle of its container.
void anchor(QWidget& control, Qt::Edges edges);

class DesignLayout : public QObject {
  public:
    // Takes the controls under canvas as they stand: the design at scale 1, canvas at the
    // design's size. The pages of a tab control are containers the tab control places.
    explicit DesignLayout(QWidget& canvas);

    double scale() const { return scale_; }
    // Scales every place and every font, then fits the texts at that scale.
    void setScale(double scale);
    // The canvas's size at the design's size and the scale in force.
    QSize scaledSize() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Item {
        QPointer<QWidget> widget;
        int container;
        QRect design;
        Qt::Edges anchors;
        QRect fitted;  // at the container's design size and the scale in force
    };
    struct Container {
        QPointer<QWidget> widget;
        QSize design;
        int tabControl;  // the item whose page this is, or -1
    };
    struct FontHolder {
        QPointer<QWidget> widget;
        QFont design;
        int kind;
    };

    void take(QWidget& container, int tabControl = -1);
    QSize referenceSize(const Container& container) const;
    void holdFont(QWidget& widget);
    int kindOf(const QWidget& text) const;
    int scaled(int length) const;
    QRect scaled(const QRect& rect) const;
    QSize scaled(QSize size) const;
    void fit();
    void place();
    void placeIn(int container);

    double scale_ = 1.0;
    QList<Item> items_;
    QList<Container> containers_;
    QList<FontHolder> fontHolders_;
    QList<QFont> kinds_;  // the design font of each kind of text
};

}  // namespace kestrove
