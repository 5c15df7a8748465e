// Builds one airspace from its boundary lines, for both readers: points, arcs and circles in
// the order they come, with the faults that keep the record out of the picture.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "map/Airspace.h"

namespace kestrove {

class RecordBuilder {
  public:
    // Curves are drawn with chords that stray no further than this from them.
    explicit RecordBuilder(double chordErrorMetres = kLargestChordErrorMetres)
        : chordError_(chordErrorMetres) {}

    // Starts a record; the one before must have been finished.
    void begin(std::string name, std::size_t line);
    bool open() const { return open_; }
    bool hasBoundary() const { return !outline_.empty() || circle_; }
    Airspace& airspace() { return airspace_; }

    void addPoint(LatLon point, std::size_t line);
    // From the last point of the record (start when given and it differs) to end.
    void addArc(LatLon centre, std::optional<LatLon> start, LatLon end, Turn turn,
                std::size_t line);
    void addCircle(LatLon centre, double radiusMetres, std::size_t line);
    void fault(RecordFaultKind kind, std::size_t line, std::string text);

    // Ends the record: its airspace, or nothing when a fault leaves it out. Faults go to faults.
    std::optional<Airspace> finish(std::vector<RecordFault>& faults);

  private:
    double chordError_;
    bool open_ = false;
    Airspace airspace_;
    std::vector<LatLon> outline_;
    bool circle_ = false;
    bool mixed_ = false;
    std::vector<RecordFault> faults_;
};

// What a reader made of the lines it was given.
struct ReadAirspaces {
    std::vector<Airspace> airspaces;
    std::vector<RecordFault> faults;
    std::size_t leftOut = 0;  // records with a fault that leaves them out
};

}  // namespace kestrove
