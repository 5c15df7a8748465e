// Where the map window stands when it first opens: beside the options window, both wholly on
// the same screen, so that the pilot watches the map follow each change.
#pragma once

#include <QRect>
#include <QSize>

namespace kestrove {

// Outer frames, screen coordinates.
struct SideBySide {
    QRect options;
    QRect map;
};

struct MapSizes {
    QSize wanted;      // the map's first size
    int useful = 0;    // the narrowest map that still shows mainland UK with its legend
    int smallest = 0;  // the narrowest the map window can be made at all
};

// The map beside the options window within room, in this order of preference: at the wanted
// width on the side with room for it; narrowed to the wider side, down to the useful width;
// with the options window moved to the screen's edge it leans to, the map taking the rest;
// only where even that leaves less than the smallest width does the map overlap the options
// window, from the far edge of the screen.
SideBySide placeSideBySide(const QRect& options, const QRect& room, const MapSizes& sizes);

}  // namespace kestrove
