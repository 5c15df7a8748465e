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
// A legend note wraps in a column at least this many characters wide.
constexpr int kNoteColumn = 26;
constexpr int kNoteFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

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

// The latitude limits' labels, each on its line where that first comes in sight with room for
// it, inside the band.
void paintLimitLabels(QPainter& painter, const Scene& scene, const QTransform& toWidget,
                      const QRectF& visible) {
    constexpr qreal kGap = 4;
    const QFontMetricsF metrics(painter.font());
    const MapBox seen{visible.left(), visible.top(), visible.right(), visible.bottom(), false};
    const double metresPerPixel = 1 / toWidget.m11();
    painter.setPen(kLimit);
    for (const LatitudeLimit* limit : {&scene.band.north, &scene.band.south}) {
        const bool north = limit == &scene.band.north;
        const QString label = QString::fromLatin1(limit->label.c_str());
        const std::optional<MapPoint> at =
            limitLabelPlace(*limit, north ? LabelSide::Below : LabelSide::Above, seen,
                            (metrics.horizontalAdvance(label) + 2 * kGap) * metresPerPixel,
                            (metrics.height() + kGap) * metresPerPixel);
        if (!at) continue;
        const QPointF line = toWidget.map(QPointF(at->x, at->y));
        const qreal baseline =
            north ? line.y() + kGap + metrics.ascent() : line.y() - kGap - metrics.descent();
        painter.drawText(QPointF(line.x() + kGap, baseline), label);
    }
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
    paintLimitLabels(painter, scene, toWidget, visible);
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
    bool noted = false;
    std::vector<QString> labels;
    for (const LegendEntry& entry : scene.legend) {
        QString label = fromAnsi(entry.label);
        if (entry.count > 0) label += QString(" (%1)").arg(entry.count);
        width = std::max(width, metrics.horizontalAdvance(label));
        labels.push_back(label);
        noted = noted || !entry.note.empty();
    }
    if (labels.empty()) return;
    // A note wraps under its label, in a column no narrower than a short line of text.
    if (noted) width = std::max(width, metrics.averageCharWidth() * kNoteColumn);
    QFont noteFont = painter.font();
    noteFont.setItalic(true);
    const QFontMetrics noteMetrics(noteFont);
    std::vector<QRect> notes;
    int height = 10;
    for (const LegendEntry& entry : scene.legend) {
        const QRect note = entry.note.empty()
                               ? QRect()
                               : noteMetrics.boundingRect(QRect(0, 0, width, 10000), kNoteFlags,
                                                          fromAnsi(entry.note));
        notes.push_back(note);
        height += row + note.height();
    }
    const QRectF box(size.width() - width - 50, 8, width + 42, height);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    qreal y = box.top() + 5;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LegendEntry& entry = scene.legend[i];
        QColor fill = colourOf(entry.colour);
        fill.setAlpha(70);
        painter.setBrush(fill);
        painter.setPen(QPen(colourOf(entry.colour), 1, lineFor(entry.style)));
        painter.drawRect(QRectF(box.left() + 6, y + 3, 20, row - 8));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(box.left() + 32, y + metrics.ascent()), labels[i]);
        y += row;
        if (notes[i].isNull()) continue;
        painter.save();
        painter.setFont(noteFont);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawText(QRectF(box.left() + 32, y - 2, width, notes[i].height()), kNoteFlags,
                         fromAnsi(entry.note));
        painter.restore();
        y += notes[i].height();
    }
}

}  // namespace kestrove
