// Positions on the sphere the map works on, and the outlines of circles and arcs on it,
// made of enough vertices that no chord strays more than about 50 m from the curve (or less,
// where a comparison of outlines asks for it).
#pragma once

#include <vector>

namespace kestrove {

// Degrees; north and east positive.
struct LatLon {
    double latitude = 0;
    double longitude = 0;
};

inline constexpr double kMetresPerNauticalMile = 1852.0;
inline constexpr double kEarthRadiusMetres = 6371000.0;
inline constexpr double kLargestChordErrorMetres = 50.0;

// Great-circle distance.
double distanceMetres(LatLon from, LatLon to);
// Initial bearing, degrees clockwise from north in [0, 360).
double bearingDegrees(LatLon from, LatLon to);
// The position reached along a great circle.
LatLon destination(LatLon from, double bearing, double metres);

enum class Turn { Clockwise, Anticlockwise };

// The vertices of a circle, starting due north and running clockwise; the ring closes back
// to the first vertex implicitly.
std::vector<LatLon> circleOutline(LatLon centre, double radiusMetres,
                                  double chordErrorMetres = kLargestChordErrorMetres);

// Appends the arc from start around centre to end, at the distance of start from centre:
// the vertices after start, the last of them end itself. Start and end in the same
// direction from the centre make no arc, only end.
void appendArc(std::vector<LatLon>& outline, LatLon centre, LatLon start, LatLon end, Turn turn,
               double chordErrorMetres = kLargestChordErrorMetres);

}  // namespace kestrove
