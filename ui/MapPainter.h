// The window's painter of the map's scene: the same picture as the SVG, drawn with QPainter.
// The paths are made once per scene, in the projection's metres; each paint only maps them.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <vector>

#include "map/Scene.h"

class QPainter;

namespace kestrove {

struct ScenePaths {
    QPainterPath land, shores;
    QPainterPath northShade, southShade;
    QPainterPath northLimit, southLimit;
    std::vector<QPainterPath> airspaces;  // one per airspace of the scene, in its order
    std::vector<QRectF> bounds;
    // The fills, one path for all airspaces of a colour: many airspaces fill as fast as a
    // few, and overlaps of one colour do not darken.
    std::vector<std::pair<QColor, QPainterPath>> fills;
};

ScenePaths pathsOf(const Scene& scene);

// Draws the scene through toWidget (metres to pixels, north up) into a widget of that size.
// highlighted is the airspace under the pointer, or -1.
void paintScene(QPainter& painter, const Scene& scene, const ScenePaths& paths,
                const QTransform& toWidget, const QSizeF& size, int highlighted);

// The legend and count line, in a box at the top right.
void paintLegend(QPainter& painter, const Scene& scene, const QSizeF& size);

QColor colourOf(Colour colour);

}  // namespace kestrove
