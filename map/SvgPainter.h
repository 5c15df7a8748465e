// Paints a scene as an SVG document: UTF-8 XML whose parts are marked for other programs,
// one element per airspace with class="airspace" and its name, class, base and top as data
// attributes, the coast class="coast" and the latitude band class="band".
#pragma once

#include "base/LineSink.h"
#include "map/Scene.h"

namespace kestrove {

// The lines of the document, to a file through the safe writer or to memory.
void paintSvg(const Scene& scene, LineSink& out);

}  // namespace kestrove
