#include "ui/DesignedWindow.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "ui/DesignLayout.h"

namespace kestrove {
namespace {

// The least share of its designed size on the screen's own pixels a text keeps when the
// design is scaled down to fit: below it, the window scrolls instead.
constexpr double kReadableShare = 0.8;

// The largest scale, in thousandths, at which length fits in room.
double fitScale(int length, int room) {
    if (length <= 0 || room >= length) return 1.0;
    return std::floor(1000.0 * std::max(room, 0) / length) / 1000.0;
}

}  // namespace

DesignedWindow::DesignedWindow(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), scroller_(new QScrollArea(this)), canvas_(new QWidget) {
    canvas_->setObjectName("canvas");
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(canvas_);
    // Whatever takes the focus is scrolled into sight, however it got there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && canvas_->isAncestorOf(now)) scroller_->ensureWidgetVisible(now);
    });
}

void DesignedWindow::takeDesign(QSize clientSize) {
    design_ = clientSize;
    canvas_->resize(clientSize);
    layout_ = new DesignLayout(*canvas_);
    layout_->setScale(1.0);
    setMinimumSize(clientSize);
    resize(clientSize);
    scroller_->setGeometry(rect());
}

double DesignedWindow::designScale() const {
    return layout_ ? layout_->scale() : 1.0;
}

bool DesignedWindow::scrolls() const {
    return !canvas_->minimumSize().isNull();
}

void DesignedWindow::fitInto(QSize room) {
    if (!layout_) return;
    double scale = std::min(fitScale(design_.width(), room.width()),
                            fitScale(design_.height(), room.height()));
    const double readable = std::min(1.0, kReadableShare / devicePixelRatioF());
    const bool scrolling = scale < readable;
    if (scrolling) scale = readable;
    if (scale != layout_->scale()) layout_->setScale(scale);
    const QSize content = layout_->scaledSize();
    QSize client = content;
    // Only a canvas that scrolls needs a size of its own: one that fits follows the window,
    // and the layout takes up a pixel the platform's rounding may add or take away.
    canvas_->setMinimumSize(scrolling ? content : QSize(0, 0));
    if (scrolling) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
        client = (content + QSize(bar, bar)).boundedTo(room);
    }
    setMinimumSize(client);
    resize(client);
    scroller_->setGeometry(rect());
}

void DesignedWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    scroller_->setGeometry(rect());
}

}  // namespace kestrove
