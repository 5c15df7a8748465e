/*
 * Records the geometry, anchors and fonts of the controls below a canvas once, in the constructor,
 * and computes the later layouts from that record, so that rounding does not add up over changes
 * of scale. setScale first runs fit, which scales the record and lets fitTexts adjust boxes and
 * fonts, and then place, which moves the widgets. When a container is resized, the event filter
 * places its controls again from the fitted places, without a new fitting. Widgets are held by
 * QPointer, so one deleted in the meantime is passed over.
 */
#include "ui/DesignLayout.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <cmath>

#include "ui/FitText.h"
#include "ui/PageControl.h"

namespace kestrove {
namespace {

constexpr const char* kAnchors = "kestroveAnchors";

Qt::Edges anchorsOf(const QWidget& control) {
    QVariant edges = control.property(kAnchors);
    return edges.isValid() ? Qt::Edges(edges.toInt()) : (Qt::LeftEdge | Qt::TopEdge);
}

// Controls of the design carry names; the toolkit's own parts of a control do not, or carry
// names of its own.
bool isDesigned(const QWidget& widget) {
    return !widget.isWindow() && !widget.objectName().isEmpty() &&
           !widget.objectName().startsWith("qt_");
}

// Fonts alike in these four values form one kind, and fit gives the holders of a kind the same
// font.
bool sameFace(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() &&
           a.stretch() == b.stretch() && a.weight() == b.weight();
}

// Keeps a control's distance to the edges it is anchored to as its container grows by growth.
QRect anchored(QRect place, Qt::Edges anchors, QSize growth) {
    // If the container grows by 40 in width, a control anchored left and right becomes 40 wider,
    // one anchored right moves by 40, one anchored to neither moves by 20, and one anchored left
    // stays.
    const bool left = anchors & Qt::LeftEdge, right = anchors & Qt::RightEdge;
    const bool top = anchors & Qt::TopEdge, bottom = anchors & Qt::BottomEdge;
    if (left && right)
        place.setWidth(place.width() + growth.width());
    else if (right)
        place.translate(growth.width(), 0);
    else if (!left)
        place.translate(growth.width() / 2, 0);
    if (top && bottom)
        place.setHeight(place.height() + growth.height());
    else if (bottom)
        place.translate(0, growth.height());
    else if (!top)
        place.translate(0, growth.height() / 2);
    // Growth is negative in a container below its reference size; a control 30 wide with a growth
    // of -50 ends at width 0, not -20.
    return QRect(place.topLeft(), place.size().expandedTo(QSize(0, 0)));
}

}  // namespace

// The edges are read when the DesignLayout is constructed, so a later call does not change a
// layout that already exists.
void anchor(QWidget& control, Qt::Edges edges) {
    control.setProperty(kAnchors, static_cast<int>(edges));
}

DesignLayout::DesignLayout(QWidget& canvas) : QObject(&canvas) {
    // The window's base font is held where it was set, which may be above the canvas.
    for (QWidget* up = &canvas; up; up = up->parentWidget()) {
        // The walk ends at the window at the latest, so kindOf finds a holder for the controls
        // below the canvas even where none has a font of its own.
        if (up->testAttribute(Qt::WA_SetFont) || up->isWindow()) {
            holdFont(*up);
            break;
        }
    }
    take(canvas);
    for (Item& item : items_) item.fitted = item.design;
}

void DesignLayout::holdFont(QWidget& widget) {
    const QFont font = widget.font();
    int kind = 0;
    while (kind < kinds_.size() && !sameFace(kinds_[kind], font)) ++kind;
    if (kind == kinds_.size()) kinds_.append(font);
    fontHolders_.append({&widget, font, kind});
}

// Goes down depth first and records a container before its contents. The canvas is therefore
// containers_[0], which scaledSize relies on, and a parent comes before the containers inside it,
// which place relies on.
void DesignLayout::take(QWidget& container, int tabControl) {
    const int index = static_cast<int>(containers_.size());
    containers_.append({&container, container.size(), tabControl});
    const bool pages = qobject_cast<PageControl*>(&container) != nullptr;
    // The caller appended this container's own item just before the call, so it is the last one
    // now; the loop below appends more, so the index has to be taken here.
    const int self = static_cast<int>(items_.size()) - 1;
    bool holds = false;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!isDesigned(*child)) continue;
        // A page becomes a container but gets no item, so placeIn never moves the page itself,
        // only the controls on it.
        if (pages) {
            take(*child, self);
            continue;
        }
        if (child->testAttribute(Qt::WA_SetFont)) holdFont(*child);
        items_.append({child, index, child->geometry(), anchorsOf(*child), child->geometry()});
        holds = true;
        take(*child);
    }
    if (holds) container.installEventFilter(this);
}

// A page is measured from its tab control at the design's size, since its own size there
// depends on how high the tabs come out in the font in force.
QSize DesignLayout::referenceSize(const Container& container) const {
    // The tab control's fitted size is used, so fit must have run for the scale in force before
    // this is asked.
    if (container.tabControl >= 0) {
        const Item& tabs = items_[container.tabControl];
        if (auto* control = qobject_cast<PageControl*>(tabs.widget.data()))
            return control->pageSizeAt(tabs.fitted.size());
    }
    return scaled(container.design);
}

// Qt hands fonts down from parent to child, so the nearest holder upwards, the widget itself
// included, decides the kind.
int DesignLayout::kindOf(const QWidget& text) const {
    for (const QWidget* up = &text; up; up = up->parentWidget()) {
        for (const FontHolder& holder : fontHolders_) {
            if (holder.widget == up) return holder.kind;
        }
    }
    return -1;
}

int DesignLayout::scaled(int length) const {
    return static_cast<int>(std::lround(length * scale_));
}

// By the edges, so that controls that meet in the design still meet.
QRect DesignLayout::scaled(const QRect& rect) const {
    // At scale 0.5 a control at 3 with width 5 has its edges at 3 and 8, which become 2 and 4, and
    // a neighbour starting at 8 starts at 4 too. Rounding the width by itself would give 3 and
    // overlap that neighbour by a pixel.
    const int left = scaled(rect.left()), top = scaled(rect.top());
    return QRect(left, top, scaled(rect.left() + rect.width()) - left,
                 scaled(rect.top() + rect.height()) - top);
}

QSize DesignLayout::scaled(QSize size) const {
    return {scaled(size.width()), scaled(size.height())};
}

QSize DesignLayout::scaledSize() const {
    return containers_.isEmpty() ? QSize() : scaled(containers_.first().design);
}

void DesignLayout::setScale(double scale) {
    scale_ = scale;
    fit();
    place();
}

void DesignLayout::fit() {
    QList<QFont> fonts;
    for (QFont font : kinds_) {
        // Qt does not accept a pixel size of 0, which a small scale could round to.
        font.setPixelSize(std::max(1, scaled(font.pixelSize())));
        fonts.append(font);
    }
    QList<DesignBox> boxes;
    for (const Item& item : items_) {
        // Other controls go in with kind -1: their texts are not fitted, but they still limit how
        // far their neighbours may widen. A deleted widget casts to null and gets -1 as well, so
        // it is not dereferenced below.
        const bool text =
            qobject_cast<QLabel*>(item.widget) || qobject_cast<QCheckBox*>(item.widget);
        boxes.append({item.widget, item.container, scaled(item.design),
                      scaled(containers_[item.container].design),
                      text ? kindOf(*item.widget) : -1});
    }
    fonts = fitTexts(boxes, fonts);
    for (const FontHolder& holder : fontHolders_) {
        if (holder.widget) holder.widget->setFont(fonts[holder.kind]);
    }
    // There is one box for each item in the same order, so the index serves both lists.
    for (int i = 0; i < items_.size(); ++i) items_[i].fitted = boxes[i].place;
}

void DesignLayout::place() {
    // Outer containers come first, so an inner one has its new size by the time its own controls
    // are placed.
    for (int i = 0; i < containers_.size(); ++i) placeIn(i);
}

void DesignLayout::placeIn(int container) {
    QWidget* holder = containers_[container].widget;
    if (!holder) return;
    const QSize growth = holder->size() - referenceSize(containers_[container]);
    for (const Item& item : items_) {
        if (item.container == container && item.widget)
            item.widget->setGeometry(anchored(item.fitted, item.anchors, growth));
    }
}

bool DesignLayout::eventFilter(QObject* watched, QEvent* event) {
    // Placing a control that is itself a container can resize it, and its own resize event then
    // comes through here for the controls inside it.
    if (event->type() == QEvent::Resize) {
        for (int i = 0; i < containers_.size(); ++i) {
            if (containers_[i].widget == watched) placeIn(i);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrove
