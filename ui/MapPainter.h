// The window's painter of the map's scene: the same picture as the SVG, drawn with QPainter
// no finer than the pixels it is drawn on. Each drawing merges the vertices of an outline
// that fall within a pixel, cuts outlines to the view, leaves out what is smaller than a
// pixel and what another airspace already draws, and fills each class colour and strokes
// each pen as one path: its time follows what is in sight, not the size of the master file.
#pragma once

#include <QPainterPath>
#include <QTransform>
#include <cstddef>
#include <stop_token>

#include "map/Scene.h"

class QPainter;

namespace kestrove {

// What stays the same at every zoom, made once per scene, in the projection's metres.
struct ScenePaths {
    QPainterPath land, shores;
    QPainterPath northShade, southShade;
    QPainterPath northLimit, southLimit;
};

ScenePaths pathsOf(const Scene& scene);

// What a drawing drew: the measure of its work.
struct DrawnCounts {
    std::size_t airspaces = 0;
    std::size_t vertices = 0;
    std::size_t marks = 0;
};

// Draws the scene through toWidget (metres to pixels, north up) into a widget of that size.
// highlighted is the airspace under the pointer, or -1. Gives up, returning false, as soon as
// stop is asked to stop.
bool paintScene(QPainter& painter, const Scene& scene, const ScenePaths& paths,
                const QTransform& toWidget, const QSizeF& size, int highlighted,
                std::stop_token stop = {}, DrawnCounts* counts = nullptr);

// The legend and count line, in a box at the top right.
void paintLegend(QPainter& painter, const Scene& scene, const QSizeF& size);

QColor colourOf(Colour colour);

}  // namespace kestrove
