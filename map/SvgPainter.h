// Paints a scene as an SVG document: UTF-8 XML whose parts are marked for other programs,
// one element per airspace with class="airspace" and its name, class, base and top as data
// attributes, the coast class="coast", the latitude band class="band" and each record left
// out class="left-out".
#pragma once

#include <string>
#include <vector>

#include "base/LineSink.h"
#include "map/Scene.h"

namespace kestrove {

// The map's metres as the picture's pixels: the extent fitted into the map panel, north up.
class SvgFrame {
  public:
    SvgFrame(const MapBox& extent, double width);
    double height() const { return height_; }
    double metresPerPixel() const { return 1 / scale_; }
    double x(MapPoint p) const;
    double y(MapPoint p) const;
    std::string point(MapPoint p) const;
    std::string path(const std::vector<MapPoint>& points, bool closed) const;
    // A closed ring as the picture can show it: a vertex written where the one before it is
    // written is left out.
    std::string outline(const std::vector<MapPoint>& ring) const;

  private:
    MapBox extent_;
    double scale_ = 1;
    double height_ = 0;
};

// Paints as it is handed the airspaces, so that it holds none of them: the scene gives what
// stands around them (its airspaces and marks it does not look at), then come the airspaces,
// then the marks of the records left out, and finish() writes the rest.
class SvgPainter {
  public:
    // Writes the document up to its airspaces.
    SvgPainter(const Scene& scene, LineSink& out);
    void airspace(const MapAirspace& airspace);
    void leftOut(const LeftOutMark& mark);
    void finish();

  private:
    const Scene& scene_;
    LineSink& out_;
    SvgFrame frame_;
    std::string width_, height_;
    bool marking_ = false;
};

// The whole scene, with the airspaces and marks it holds.
void paintSvg(const Scene& scene, LineSink& out);

}  // namespace kestrove
