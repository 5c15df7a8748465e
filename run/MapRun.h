// The map's view of a run: what the output would hold with the choices as they stand,
// worked out in memory. No dialog is shown, no question asked and no file written but the
// picture asked for.
#pragma once

#include <filesystem>
#include <stop_token>

#include "map/Scene.h"
#include "model/SelectionModel.h"

namespace kestrove {

// Not included: the window includes this header, and Qt spells emit as a keyword.
class LineSink;

// Thrown when the stop token given is asked to stop: the picture is no longer wanted.
struct MapStopped {};

// The model as the window or kestrove-cli holds it, before OK: its list states and home
// club are taken as a run takes them, on a copy. Reads the master file, OAMapping.ini for
// the OpenAir formats (a missing or faulty one means the default table) and, for OpenAir
// with colour, OAColours.ini when it exists. A file or conversion error throws KestroveError.
Scene BuildMapScene(const SelectionModel& model, const std::filesystem::path& workingDir,
                    std::stop_token stop = {});

// The same picture as an SVG document, painted as the airspaces come, in passes over the
// master file that keep none of them: the first works out what the picture needs before its
// airspaces (the counts, the extent, the legend), the second paints each airspace, and a
// third the marks of the records left out, when there are any.
class SvgMap {
  public:
    // The first pass, before anything is written. The model is taken, not copied: the entry
    // lists of a large master file are most of what a run holds.
    SvgMap(SelectionModel model, const std::filesystem::path& workingDir);
    // Without its airspaces and marks: what the picture shows around them, and its count line.
    const Scene& scene() const { return scene_; }
    // The passes that paint. A master file that changed since the first pass throws
    // KestroveError, so that the picture never tells other counts than it shows.
    void paint(LineSink& out) const;

  private:
    SelectionModel model_;
    std::filesystem::path workingDir_;
    ColourOverrides colours_;
    Scene scene_;
};

}  // namespace kestrove
