/*
 * Draws a scene of airspaces with a QPainter. pathsOf() turns the coast and the latitude band into
 * paths in map coordinates, which paintScene() draws through a transform, while the airspace
 * outlines are cut, thinned and gathered afresh for each drawing by SightedOutlines. The painting
 * goes from the bottom up: sea, land and band, fills, outlines, the highlighted airspace, the
 * crosses of records left out, the limit labels and the home. A stop token can end a drawing
 * early; paintScene() then returns false and the picture is incomplete. paintLegend() is a
 * separate call that works in the painter's own coordinates.
 */
#include "ui/MapPainter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <map>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "map/Outline.h"
#include "ui/AnsiText.h"

namespace kestrove {
namespace {

// Alpha runs to 255, so 30 covers about 12 percent and 90 about 35 percent.
constexpr int kFillAlpha = 30;
constexpr int kHighlightAlpha = 90;
const QColor kSea(0xdf, 0xea, 0xf2);
const QColor kLand(0xf3, 0xef, 0xe4);
const QColor kShore(0x8a, 0x8a, 0x80);
const QColor kShade(0x40, 0x40, 0x40, 46);
const QColor kLimit(0x30, 0x30, 0x30);
// Vertices closer than this share of a pixel are one, and the view is cut this many pixels
// outside its edges, so that no edge of the cut is seen, whatever the pen.
constexpr double kMergeWithin = 0.5;
constexpr double kCutOutside = 8;
// Marks closer than this many pixels are drawn once.
constexpr double kMarkCell = 3;
// Half the extent of a cross: an arm of 5 gives an X 10 pixels wide and high, before the width of
// the pen.
constexpr double kMarkArm = 5;
// How often a drawing looks whether it is still wanted, in airspaces.
constexpr std::size_t kStopCheckEvery = 512;
// A legend note wraps in a column at least this many characters wide.
constexpr int kNoteColumn = 26;
// Used both to measure a note and to draw it; if the two differed, the text could wrap otherwise
// than the space kept for it.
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
    // A cosmetic pen keeps its width whatever the painter's transform. Without this a width of 1
    // would mean one map metre under toWidget and be scaled with the map.
    pen.setCosmetic(true);
    return pen;
}

// Map and legend both take their line from here, so a swatch matches its airspaces. A style not
// named gets a solid line.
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
    // m11 is the horizontal scale in pixels a metre: at 0.01 one pixel covers 100 metres. This
    // holds only for a transform that does not rotate, with a scale above zero.
    const double metresPerPixel = 1 / toWidget.m11();
    painter.setPen(kLimit);
    for (const LatitudeLimit* limit : {&scene.band.north, &scene.band.south}) {
        const bool north = limit == &scene.band.north;
        const QString label = QString::fromLatin1(limit->label.c_str());
        // The place is sought in map coordinates, so the room the label needs, with a gap at both
        // ends, is turned from pixels into metres first.
        const std::optional<MapPoint> at =
            limitLabelPlace(*limit, north ? LabelSide::Below : LabelSide::Above, seen,
                            (metrics.horizontalAdvance(label) + 2 * kGap) * metresPerPixel,
                            (metrics.height() + kGap) * metresPerPixel);
        if (!at) continue;
        const QPointF line = toWidget.map(QPointF(at->x, at->y));
        // drawText() takes the baseline, not the top of the text. With an ascent of 10 and a
        // descent of 3, the label's baseline lies 14 pixels below the north line or 7 above the
        // south line.
        const qreal baseline =
            north ? line.y() + kGap + metrics.ascent() : line.y() - kGap - metrics.descent();
        painter.drawText(QPointF(line.x() + kGap, baseline), label);
    }
}

void paintBackground(QPainter& painter, const ScenePaths& paths, const QTransform& toWidget) {
    painter.save();
    // The true combines toWidget with the transform the painter already has instead of replacing
    // it; restore() at the end brings the old one back for the parts drawn in pixels.
    painter.setTransform(toWidget, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLand);
    painter.drawPath(paths.land);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(cosmeticPen(kShore, 0.8));
    // The shores are lines of their own, so an edge that merely closes a land shape gets no
    // shoreline.
    painter.drawPath(paths.shores);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kShade);
    painter.drawPath(paths.northShade);
    painter.drawPath(paths.southShade);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(cosmeticPen(kLimit, 1, Qt::DashLine));
    painter.drawPath(paths.northLimit);
    painter.drawPath(paths.southLimit);
    painter.restore();
}

qreal penWidth(AirspaceStyle style) {
    return style == AirspaceStyle::HomeClub ? 2.0 : 1.0;
}

// The outlines in sight as one drawing takes them, in the widget's pixels: a fill path a
// colour and a stroke path a pen. Overlaps of one colour do not darken, and many airspaces
// take as few calls of the painter as one.
class SightedOutlines {
  public:
    SightedOutlines(const QTransform& toWidget, const QSizeF& size, qreal ratio)
        : toWidget_(toWidget) {
        const QRectF visible = toWidget.inverted().mapRect(QRectF(QPointF(0, 0), size));
        const double metresPerPixel = 1 / toWidget.m11();
        // pixel_ is a pixel of the device in metres, while the cut is reckoned in the widget's
        // pixels. At 0.02 pixels a metre and a ratio of 2, a widget pixel is 50 metres, pixel_ is
        // 25, and the cut lies 400 metres outside the view.
        pixel_ = metresPerPixel / ratio;
        const double outside = kCutOutside * metresPerPixel;
        cut_ = {visible.left() - outside, visible.top() - outside, visible.right() + outside,
                visible.bottom() + outside, false};
    }

    // The outline as it shows at this size: empty when it is out of sight or smaller than a
    // pixel.
    const std::vector<MapPoint>& shown(const MapAirspace& airspace) {
        // The result refers to this one buffer, which the next call overwrites, so a caller must
        // be done with a ring before asking for another. Reusing it spares an allocation for each
        // airspace.
        ring_.clear();
        if (!airspace.bounds.intersects(cut_)) return ring_;
        // Both sides must be below a pixel: a long, thin airspace still shows as a line.
        if (airspace.bounds.width() < pixel_ && airspace.bounds.height() < pixel_) return ring_;
        std::span<const MapPoint> outline = airspace.outline;
        // An outline wholly inside the cut goes to the merging as it is. Otherwise the span is
        // pointed at clipped_, which must stay unchanged until the merging is done.
        if (!cut_.contains(airspace.bounds)) {
            clipped_.clear();
            appendClipped(outline, cut_, clipped_);
            outline = clipped_;
        }
        appendMerged(outline, kMergeWithin * pixel_, ring_);
        return ring_;
    }

    // Only gathers: the ring goes into the fill path of its colour and the stroke path of its pen,
    // and nothing is drawn until paint().
    void add(const MapAirspace& airspace) {
        const std::vector<MapPoint>& ring = shown(airspace);
        if (ring.empty()) return;
        ++counts.airspaces;
        counts.vertices += ring.size();
        // Every ring of a fill runs the same way round, so that two of them never cancel out.
        QPainterPath& fill = fills_[colourOf(airspace.colour).rgb()];
        addRing(fill, ring, signedArea(ring) < 0);
        // Colour, width and line style together are the key, so airspaces alike in all three share
        // one stroke path and one call of the painter.
        const Pen pen{colourOf(airspace.colour).rgb(), penWidth(airspace.style),
                      lineFor(airspace.style)};
        addRing(strokes_[pen], ring, false);
    }

    QPainterPath path(const std::vector<MapPoint>& ring) const {
        QPainterPath path;
        // Under the winding rule a part that the ring goes round twice in the same direction is
        // filled and not left as a hole.
        path.setFillRule(Qt::WindingFill);
        addRing(path, ring, false);
        return path;
    }

    // Fills without antialiasing: a pale fill of many crossing edges takes twenty times as
    // long with it, and the outline drawn over its edge smooths it.
    void paint(QPainter& painter, std::stop_token stop) const {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        // The map is sorted by colour value, so colours overlap in the same order in each drawing,
        // whatever the order of the airspaces.
        for (const auto& [rgb, fill] : fills_) {
            if (stop.stop_requested()) return;
            QColor colour = QColor::fromRgb(rgb);
            colour.setAlpha(kFillAlpha);
            painter.setBrush(colour);
            painter.drawPath(fill);
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        // The strokes come after the last fill, so no fill tints an outline.
        for (const auto& [pen, stroke] : strokes_) {
            if (stop.stop_requested()) return;
            painter.setPen(
                cosmeticPen(QColor::fromRgb(std::get<0>(pen)), std::get<1>(pen), std::get<2>(pen)));
            painter.drawPath(stroke);
        }
    }

    // The cut's margin of 8 pixels is enough for a cross centred just outside the view: its arm of
    // 5 and half its white rim, 2.5, reach 7.5 pixels, so a tip that belongs in the picture is not
    // lost.
    bool inSight(MapPoint point) const { return cut_.contains(point); }

    DrawnCounts counts;

  private:
    using Pen = std::tuple<QRgb, qreal, Qt::PenStyle>;

    // Adds the ring in widget pixels as a closed subpath. Backwards, a ring of four starts at
    // point 3 and ends at point 0. The ring must not be empty, as its first point is read without
    // a check.
    void addRing(QPainterPath& path, const std::vector<MapPoint>& ring, bool backwards) const {
        auto at = [&](std::size_t i) {
            const MapPoint p = ring[backwards ? ring.size() - 1 - i : i];
            return toWidget_.map(QPointF(p.x, p.y));
        };
        path.moveTo(at(0));
        for (std::size_t i = 1; i < ring.size(); ++i) path.lineTo(at(i));
        path.closeSubpath();
    }

    QTransform toWidget_;
    double pixel_ = 1;
    MapBox cut_;
    std::vector<MapPoint> ring_, clipped_;
    std::map<QRgb, QPainterPath> fills_;
    std::map<Pen, QPainterPath> strokes_;
};

void paintHighlight(QPainter& painter, SightedOutlines& outlines, const MapAirspace& airspace) {
    // Goes through the same cutting and merging as the ordinary drawing, so the highlight lies
    // exactly on the outline beneath it. It reuses the buffer of outlines, which is why that is
    // not const here.
    const std::vector<MapPoint>& ring = outlines.shown(airspace);
    if (ring.empty()) return;
    const QPainterPath path = outlines.path(ring);
    QColor fill = colourOf(airspace.colour);
    fill.setAlpha(kHighlightAlpha);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, fill);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(path, cosmeticPen(colourOf(airspace.colour), penWidth(airspace.style) + 1.5,
                                         lineFor(airspace.style)));
}

// An X, black on a white rim so that it shows on any colour.
void paintCrosses(QPainter& painter, const QPainterPath& crosses, qreal width) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The rim is 2.5 wider in all, so 1.25 shows on either side of the black. As the whole path
    // gets its white first, the rim of one cross does not cover the arms of its neighbour.
    painter.strokePath(crosses, QPen(Qt::white, width + 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(crosses, QPen(colourOf(kLeftOutColour), width, Qt::SolidLine, Qt::RoundCap));
}

void addCross(QPainterPath& path, QPointF at, qreal arm) {
    path.moveTo(at + QPointF(-arm, -arm));
    path.lineTo(at + QPointF(arm, arm));
    path.moveTo(at + QPointF(-arm, arm));
    path.lineTo(at + QPointF(arm, -arm));
}

// One X for the marks that fall on a few pixels together: a thousand records left out in one
// place draw as fast as one.
std::size_t paintMarks(QPainter& painter, const Scene& scene, const SightedOutlines& outlines,
                       const QTransform& toWidget) {
    std::unordered_set<std::uint64_t> cells;
    QPainterPath crosses;
    for (const LeftOutMark& mark : scene.marks) {
        if (!outlines.inSight(mark.position)) continue;
        const QPointF at = toWidget.map(QPointF(mark.position.x, mark.position.y));
        // A mark at x 10, y 7 falls in column 3, row 2. Just outside the left or top edge the
        // numbers are negative, and a negative double must not be converted straight to an
        // unsigned type, hence the step through a signed one. The inSight() test before it keeps
        // the values small.
        const auto column =
            static_cast<std::uint32_t>(static_cast<std::int32_t>(at.x() / kMarkCell));
        const auto row = static_cast<std::uint32_t>(static_cast<std::int32_t>(at.y() / kMarkCell));
        // Column and row fill the upper and lower half of one key. The first mark in a cell
        // decides where its cross is drawn; later ones there are dropped.
        if (!cells.insert(std::uint64_t{column} << 32 | row).second) continue;
        addCross(crosses, at, kMarkArm);
    }
    paintCrosses(painter, crosses, 2.5);
    // The number of crosses drawn, which can be less than the number of marks in sight.
    return cells.size();
}

void paintHome(QPainter& painter, const Scene& scene, const QTransform& toWidget) {
    if (!scene.home) return;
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
    // The painter keeps its font after the call, so bold is switched off for whatever is drawn
    // next.
    bold.setBold(false);
    painter.setFont(bold);
}

}  // namespace

QColor colourOf(Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// The paths hold no zoom or position of the view, so one result serves many drawings until the
// coast or the band changes.
ScenePaths pathsOf(const Scene& scene) {
    ScenePaths paths;
    paths.land.setFillRule(Qt::WindingFill);
    // Without a coast the land and shore paths stay empty and the map shows plain sea.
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
    return paths;
}

// highlighted is an index into scene.airspaces, not into scene.distinct; a negative or too large
// one highlights nothing. counts may be null, and it is written only when the drawing was
// finished.
bool paintScene(QPainter& painter, const Scene& scene, const ScenePaths& paths,
                const QTransform& toWidget, const QSizeF& size, int highlighted,
                std::stop_token stop, DrawnCounts* counts) {
    painter.fillRect(QRectF(QPointF(0, 0), size), kSea);
    paintBackground(painter, paths, toWidget);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    SightedOutlines outlines(toWidget, size, ratio);
    for (std::size_t i = 0; i < scene.distinct.size(); ++i) {
        // The first look is at index 0, so a drawing no longer wanted ends before it gathers
        // anything; the next ones are at 512 and 1024.
        if (i % kStopCheckEvery == 0 && stop.stop_requested()) return false;
        outlines.add(scene.airspaces[scene.distinct[i]]);
    }
    outlines.paint(painter, stop);
    // paint() does not tell whether it broke off, so the token is asked again here.
    if (stop.stop_requested()) return false;
    if (highlighted >= 0 && static_cast<std::size_t>(highlighted) < scene.airspaces.size())
        paintHighlight(painter, outlines, scene.airspaces[static_cast<std::size_t>(highlighted)]);
    const std::size_t marks = paintMarks(painter, scene, outlines, toWidget);

    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF visible = toWidget.inverted().mapRect(QRectF(QPointF(0, 0), size));
    paintLimitLabels(painter, scene, toWidget, visible);
    paintHome(painter, scene, toWidget);
    if (counts) {
        *counts = outlines.counts;
        // Set after the copy, which would otherwise overwrite it.
        counts->marks = marks;
    }
    return true;
}

// Works in two passes: the first finds the widest label and the height of each note, from which
// the box is sized, and the second draws. labels, notes and scene.legend share one order, so one
// index serves all three.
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
    // Five pixels above the first row and five below the last.
    int height = 10;
    for (const LegendEntry& entry : scene.legend) {
        // An entry without a note gets a null rectangle, which adds no height and tells the
        // drawing pass to skip it. The height of 10000 only leaves room for the text to wrap
        // freely.
        const QRect note = entry.note.empty()
                               ? QRect()
                               : noteMetrics.boundingRect(QRect(0, 0, width, 10000), kNoteFlags,
                                                          fromAnsi(entry.note));
        notes.push_back(note);
        height += row + note.height();
    }
    // Text starts 32 pixels into the box and has 10 to its right, which makes the 42. With a width
    // of 150 in a drawing 800 wide, the box runs from 600 to 792, 8 short of the edge.
    const QRectF box(size.width() - width - 50, 8, width + 42, height);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    qreal y = box.top() + 5;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LegendEntry& entry = scene.legend[i];
        const QRectF swatch(box.left() + 6, y + 3, 20, row - 8);
        if (entry.style == AirspaceStyle::LeftOut) {
            QPainterPath cross;
            addCross(cross, swatch.center(), swatch.height() / 2);
            paintCrosses(painter, cross, 2);
        } else {
            QColor fill = colourOf(entry.colour);
            fill.setAlpha(70);
            painter.setBrush(fill);
            painter.setPen(QPen(colourOf(entry.colour), 1, lineFor(entry.style)));
            painter.drawRect(swatch);
        }
        painter.setPen(Qt::black);
        painter.drawText(QPointF(box.left() + 32, y + metrics.ascent()), labels[i]);
        y += row;
        if (notes[i].isNull()) continue;
        // Keeps the italic font and grey pen of the note from the labels that follow, which are
        // drawn with the painter's own font.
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
