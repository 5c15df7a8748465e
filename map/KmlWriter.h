// KML of map file features, for Google Earth and GIS tools: one Placemark per airspace in a
// Folder per group, styled by the class the map draws it by in the map's colours, and drawn
// as a volume between its limits: absolute for heights above sea level and flight levels,
// relative to the ground for heights above it. The folders are written at the end, in the
// order their groups first came, so the airspaces are kept until then, as the map keeps them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/LineSink.h"
#include "map/MapFileFeature.h"

namespace kestrove {

class KmlWriter : public MapFileWriter {
  public:
    KmlWriter(LineSink& output, std::string_view title);
    void add(const MapFileFeature& feature) override;
    void finish() override;

  private:
    struct Folder {
        TagGroup group;
        std::vector<std::string> placemarks;
    };
    LineSink& output_;
    std::string title_;
    std::vector<Folder> folders_;
    std::map<std::string, Colour> styles_;  // by the class drawn by, for the Style elements
};

// The top of unlimited airspace as KML draws it, in feet: FL660, the top of the UK's upper
// airspace.
inline constexpr double kUnlimitedDrawnFeet = 66000;

}  // namespace kestrove
