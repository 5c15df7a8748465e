#include "ui/MapPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <map>

#include "ui/AnsiText.h"

namespace kestrove {
namespace {

constexpr int kFillAlpha = 30;
constexpr int kHighlightAlpha = 90;
const QColor kSea(0xdf, 0xea, 0xf2);
const QColor kLand(0xf3, 0xef, 0xe4);
const QColor kShore(0x8a, 0x8a, 0x80);
const QColor kShade(0x40, 0x40, 0x40, 46);
const QColor kLimit(0x30, 0x30, 0x30);

QPainterPath pathThrough(const std::vector<MapPoint>& points, bool closed) {
    QPainterPath path;
    if (points.empty()) return path;
    path.moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
    if (closed) path.closeSubpath();
    return path;
}

QPen cosmeticPen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    pen.setCosmetic(true);
    return pen;
}

Qt::PenStyle lineFor(AirspaceStyle style) {
    switch (style) {
        case AirspaceStyle::WaveBox:
        case AirspaceStyle::ChangeRemoved:
        case AirspaceStyle::ChangeBefore:
            return Qt::DashLine;
        case AirspaceStyle::LoASector:
            return Qt::DotLine;
        default:
            return Qt::SolidLine;
    }
}

// Where a parallel meets the left edge of the widget, for its label.
std::optional<QPointF> leftEnd(const std::vector<MapPoint>& line, const QTransform& toWidget) {
    for (const MapPoint& p : line) {
        const QPointF at = toWidget.map(QPointF(p.x, p.y));
        if (at.x() >= 0) return at;
    }
    return std::nullopt;
}

}  // namespace

QColor colourOf(Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

ScenePaths pathsOf(const Scene& scene) {
    ScenePaths paths;
    paths.land.setFillRule(Qt::WindingFill);
    if (scene.coast) {
        for (const CoastShape& shape : *scene.coast) {
            paths.land.addPath(pathThrough(shape.land, true));
            for (const std::vector<MapPoint>& shore : shape.shores)
                paths.shores.addPath(pathThrough(shore, false));
        }
    }
    paths.northShade = pathThrough(scene.band.northShade, true);
    paths.southShade = pathThrough(scene.band.southShade, true);
    paths.northLimit = pathThrough(scene.band.north.line, false);
    paths.southLimit = pathThrough(scene.band.south.line, false);
    paths.airspaces.reserve(scene.airspaces.size());
    std::map<QRgb, QPainterPath> fills;
    for (const MapAirspace& airspace : scene.airspaces) {
        paths.airspaces.push_back(pathThrough(airspace.outline, true));
        const MapBox& b = airspace.bounds;
        paths.bounds.emplace_back(QPointF(b.left, b.bottom), QPointF(b.right, b.top));
        QPainterPath& fill = fills[colourOf(airspace.colour).rgb()];
        fill.setFillRule(Qt::WindingFill);
        fill.addPath(paths.airspaces.back());
    }
    for (auto& [rgb, path] : fills) {
        QColor colour = QColor::fromRgb(rgb);
        colour.setAlpha(kFillAlpha);
        paths.fills.emplace_back(colour, std::move(path));
    }
    return paths;
}

void paintScene(QPainter& painter, const Scene& scene, const ScenePaths& paths,
                const QTransform& toWidget, const QSizeF& size, int highlighted) {
    painter.fillRect(QRectF(QPointF(0, 0), size), kSea);
    const QRectF visible = toWidget.inverted().mapRect(QRectF(QPointF(0, 0), size));
    painter.save();
    painter.setTransform(toWidget, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLand);
    painter.drawPath(paths.land);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(cosmeticPen(kShore, 0.8));
    painter.drawPath(paths.shores);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kShade);
    painter.drawPath(paths.northShade);
    painter.drawPath(paths.southShade);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(cosmeticPen(kLimit, 1, Qt::DashLine));
    painter.drawPath(paths.northLimit);
    painter.drawPath(paths.southLimit);

    painter.setPen(Qt::NoPen);
    for (const auto& [colour, fill] : paths.fills) {
        painter.setBrush(colour);
        painter.drawPath(fill);
    }
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < paths.airspaces.size(); ++i) {
        if (!paths.bounds[i].intersects(visible) && paths.bounds[i].isValid()) continue;
        const MapAirspace& airspace = scene.airspaces[i];
        const qreal width = airspace.style == AirspaceStyle::HomeClub ? 2.0 : 1.0;
        painter.setPen(cosmeticPen(colourOf(airspace.colour),
                                   static_cast<int>(i) == highlighted ? width + 1.5 : width,
                                   lineFor(airspace.style)));
        painter.drawPath(paths.airspaces[i]);
    }
    painter.restore();

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(kLimit);
    // Each label stands inside the band, below the northern limit and above the southern.
    const qreal below = painter.fontMetrics().ascent() + 3;
    for (const LatitudeLimit* limit : {&scene.band.north, &scene.band.south}) {
        if (std::optional<QPointF> at = leftEnd(limit->line, toWidget)) {
            const qreal y = limit == &scene.band.north ? at->y() + below : at->y() - 4;
            painter.drawText(QPointF(4, y), QString::fromLatin1(limit->label.c_str()));
        }
    }
    if (scene.home) {
        const QPointF at = toWidget.map(QPointF(scene.home->position.x, scene.home->position.y));
        const QColor colour = colourOf(kHomeClubColour);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(colour);
        painter.drawEllipse(at, 5, 5);
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(colour);
        painter.drawText(at + QPointF(8, 4), fromAnsi(scene.home->name));
        bold.setBold(false);
        painter.setFont(bold);
    }
}

void paintLegend(QPainter& painter, const Scene& scene, const QSizeF& size) {
    const QFontMetrics metrics(painter.font());
    const int row = metrics.height() + 3;
    int width = 0;
    std::vector<QString> labels;
    for (const LegendEntry& entry : scene.legend) {
        QString label = fromAnsi(entry.label);
        if (entry.count > 0) label += QString(" (%1)").arg(entry.count);
        width = std::max(width, metrics.horizontalAdvance(label));
        labels.push_back(label);
    }
    if (labels.empty()) return;
    const QRectF box(size.width() - width - 50, 8, width + 42,
                     row * static_cast<qreal>(labels.size()) + 10);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LegendEntry& entry = scene.legend[i];
        const qreal y = box.top() + 5 + row * static_cast<qreal>(i);
        QColor fill = colourOf(entry.colour);
        fill.setAlpha(70);
        painter.setBrush(fill);
        painter.setPen(QPen(colourOf(entry.colour), 1, lineFor(entry.style)));
        painter.drawRect(QRectF(box.left() + 6, y + 3, 20, row - 8));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(box.left() + 32, y + metrics.ascent()), labels[i]);
    }
}

}  // namespace kestrove
