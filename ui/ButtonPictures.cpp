#include "ui/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kestrove {
namespace {

const QColor kTickGreen(0, 150, 0);
const QColor kCrossRed(210, 0, 0);
const QColor kGreyed(160, 160, 160);

QPainterPath tickPath() {
    QPainterPath path;
    path.moveTo(3, 9.5);
    path.lineTo(7, 13.5);
    path.lineTo(15, 4.5);
    return path;
}

QPainterPath crossPath() {
    QPainterPath path;
    path.moveTo(4, 4);
    path.lineTo(14, 14);
    path.moveTo(14, 4);
    path.lineTo(4, 14);
    return path;
}

// On a grid of 18, like the button pictures: long straight wings, the fuselage and the
// tailplane.
QPainterPath gliderPath() {
    QPainterPath path;
    path.moveTo(1.5, 7);
    path.lineTo(16.5, 7);
    path.moveTo(9, 3.5);
    path.lineTo(9, 15);
    path.moveTo(6.5, 15);
    path.lineTo(11.5, 15);
    return path;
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

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawn(gliderPath(), kTickGreen, 2.0, size));
    return icon;
}

}  // namespace kestrove
