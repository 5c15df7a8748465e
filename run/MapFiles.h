// GeoJSON and KML of what a run keeps: the airspaces a glide computer loads from an output
// made with the choices as they stand (neither switched off nor left out), classed as OpenAir
// with class and type classes them and outlined as the map draws them.
#pragma once

#include "base/Dialogs.h"
#include "base/LineSink.h"
#include "base/LineSource.h"
#include "engine/FilterPass.h"
#include "model/SelectionModel.h"
#include "run/Pipeline.h"
#include "run/RunSequence.h"

namespace kestrove {

// The second file type of the window's save dialog.
inline constexpr SaveFileType kGeoJsonFileType{.name = "GeoJSON", .extension = ".geojson"};

// "GeoJSON" or "KML", as the user is told what was written.
std::string_view mapFileName(MapFile kind);

// master must stand just after its header line; the records left out are told to leftOut.
PassEnd writeMapFile(const SelectionModel& model, LineSource& master, LineSink& output,
                     MapFile kind, LeftOutRecords& leftOut);

}  // namespace kestrove
