/*
 * Runs the filter pipeline for its records alone: its text goes to a null sink and its dialogs are
 * silent. A tee passes what the pipeline reports to a TnpReader, which makes airspaces of the
 * records, and to leftOut. Each airspace drawn goes straight to the GeoJSON or KML writer, which
 * is finished after the pipeline returns.
 */
#include "run/MapFiles.h"

#include <memory>
#include <string>

#include "map/GeoJsonWriter.h"
#include "map/KmlWriter.h"
#include "map/OpenAirReader.h"
#include "map/TnpReader.h"
#include "model/OutputFormats.h"
#include "openair/ClassAndType.h"
#include "openair/ClassAndTypeWriter.h"

namespace kestrove {
namespace {

constexpr std::string_view kKmlName = "KML";
constexpr std::string_view kKmlTitle = "Kestrove airspace";
constexpr std::string_view kKmlAmendment = ", master file amendment ";

std::unique_ptr<MapFileWriter> makeWriter(MapFile kind, LineSink& output,
                                          const SelectionModel& model) {
    if (kind == MapFile::GeoJson) return std::make_unique<GeoJsonWriter>(output);
    std::string title(kKmlTitle);
    // Without an amendment the title stays the bare name, with no dangling "amendment" at its end.
    if (!masterAmendment(model).empty()) title.append(kKmlAmendment).append(masterAmendment(model));
    return std::make_unique<KmlWriter>(output, title);
}

// The outline is passed by address and belongs to the airspace of the current callback, so it is
// good only while that callback runs.
void add(MapFileWriter& writer, const tnp::Record& record, const Airspace& airspace) {
    const ClassAndType values = classAndType(record);
    const std::string base = openAirLimit(values.base), top = openAirLimit(values.top);
    const std::string_view style = drawnClass(values.airspaceClass, values.type);
    writer.add({.name = airspace.name,
                .airspaceClass = values.airspaceClass,
                .type = values.type,
                .base = values.base,
                .top = values.top,
                .baseText = base,
                .topText = top,
                .group = record.group,
                .line = record.line,
                .style = style,
                .colour = classColour(style, {}),
                .outline = &airspace.outline});
}

}  // namespace

std::string_view mapFileName(MapFile kind) {
    return kind == MapFile::GeoJson ? kGeoJsonFileType.name : kKmlName;
}

PassEnd writeMapFile(const SelectionModel& chosen, LineSource& master, LineSink& output,
                     MapFile kind, LeftOutRecords& leftOut) {
    // The records and their values as OpenAir with class and type has them, whatever format
    // is chosen; only the choices of what to keep count. The pass leaves out what it switches
    // off, so every record that reaches the reader is one that format writes.
    SelectionModel model = chosen;
    // Set on the copy, so the caller's chosen format stays as it was, and before the pipeline
    // reads it.
    model.options.OutputFormat = kOpenAirClassAndTypeFormat.Id;
    std::unique_ptr<MapFileWriter> writer = makeWriter(kind, output, model);
    // Nothing is kept in the reader; its callback refers to writer, which must outlive the
    // pipeline run.
    TnpReader drawn({.obeyIncludeLines = false,
                     .drawn = [&writer](const tnp::Record& record,
                                        Airspace airspace) { add(*writer, record, airspace); },
                     .keep = false});
    tnp::RecordTee watchers(drawn, leftOut);
    NullLineSink ignored;
    SilentDialogs silent;
    const PassEnd end = runPipeline(model, master, ignored, silent, {.watcher = &watchers});
    // Has to follow the pipeline, when no more airspaces can come; an exception from the pipeline
    // skips it.
    writer->finish();
    return end;
}

}  // namespace kestrove
