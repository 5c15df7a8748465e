#include "ui/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <initializer_list>

namespace kestrove {
namespace {

const QColor kTickGreen(0, 150, 0);
const QColor kCrossRed(210, 0, 0);
const QColor kGreyed(160, 160, 160);

using Stroke = std::initializer_list<QPointF>;

// Pen strokes on a grid of kButtonPictureSize, each through its points in turn.
QPainterPath strokes(std::initializer_list<Stroke> lines) {
    QPainterPath path;
    for (const Stroke& line : lines) {
        path.moveTo(*line.begin());
        for (const QPointF& point : line) path.lineTo(point);
    }
    return path;
}

QPainterPath tickPath() {
    return strokes({{{3, 9.5}, {7, 13.5}, {15, 4.5}}});
}

QPainterPath crossPath() {
    return strokes({{{4, 4}, {14, 14}}, {{14, 4}, {4, 14}}});
}

// The path is drawn on a grid of kButtonPictureSize, scaled to the picture's size.
QPixmap drawn(const QPainterPath& path, const QColor& colour, qreal width, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = static_cast<qreal>(size) / kButtonPictureSize;
    painter.scale(scale, scale);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return pixmap;
}

// The disabled image is the same shape in grey, so the button reads as unavailable whatever
// the style does with icons.
QIcon picture(const QPainterPath& path, const QColor& colour) {
    constexpr qreal kWidth = 3.0;
    QIcon icon;
    icon.addPixmap(drawn(path, colour, kWidth, kButtonPictureSize), QIcon::Normal);
    icon.addPixmap(drawn(path, kGreyed, kWidth, kButtonPictureSize), QIcon::Disabled);
    return icon;
}

}  // namespace

QIcon tickPicture() {
    return picture(tickPath(), kTickGreen);
}
QIcon crossPicture() {
    return picture(crossPath(), kCrossRed);
}

}  // namespace kestrove
