// GeoJSON (RFC 7946) of map file features: one FeatureCollection, one Feature a line with the
// name, class, type, base and top (value, unit, reference), group and the master's line as
// its properties, the outline a Polygon with its exterior ring counter-clockwise.
#pragma once

#include <string>

#include "base/LineSink.h"
#include "map/MapFileFeature.h"

namespace kestrove {

class GeoJsonWriter : public MapFileWriter {
  public:
    // Writes the start of the collection at once.
    explicit GeoJsonWriter(LineSink& output);
    void add(const MapFileFeature& feature) override;
    void finish() override;

  private:
    LineSink& output_;
    // Each feature waits for the next: only the last has no comma after it.
    std::string pending_;
    bool anyPending_ = false;
};

}  // namespace kestrove
