#include "ui/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kestrove {
namespace {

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

QPixmap drawn(const QPainterPath& path, const QColor& colour, qreal width) {
    QPixmap pixmap(kButtonPictureSize, kButtonPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return pixmap;
}

// The disabled image is the same shape in grey, so the button reads as unavailable whatever
// the style does with icons.
QIcon picture(const QPainterPath& path, const QColor& colour, qreal width) {
    QIcon icon;
    icon.addPixmap(drawn(path, colour, width), QIcon::Normal);
    icon.addPixmap(drawn(path, QColor(160, 160, 160), width), QIcon::Disabled);
    return icon;
}

}  // namespace

QIcon tickPicture() {
    return picture(tickPath(), QColor(0, 150, 0), 3.0);
}
QIcon crossPicture() {
    return picture(crossPath(), QColor(210, 0, 0), 3.0);
}

}  // namespace kestrove
