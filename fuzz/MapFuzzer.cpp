// The map's readers fed line by line, as the record reader and the converter feed them, then
// the scene, its outlines as the window draws them, and its SVG. The first byte chooses the
// reader: TNP as a device reads it, TNP drawing every record, or OpenAir; the rest are lines
// ended by LF.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "base/LineSink.h"
#include "fuzz/FuzzSupport.h"
#include "map/OpenAirReader.h"
#include "map/Outline.h"
#include "map/Scene.h"
#include "map/SvgPainter.h"
#include "map/TnpReader.h"
#include "tnp/RecordReader.h"

namespace {

using namespace kestrove;

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead >= 0x80 && lead < 0xC2) return false;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

template <typename Reader>
void feed(Reader& reader, std::string_view input) {
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        reader.emit(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    reader.finish();
}

// TNP lines through the record reader, as the filter pass feeds it.
void readTnp(TnpReader& map, std::string_view input) {
    tnp::RecordReader reader(map);
    feed(reader, input);
}

void checkAirspace(const Airspace& airspace) {
    if (airspace.outline.empty()) fuzz::broken("an airspace without a vertex");
    for (const LatLon& p : airspace.outline) {
        if (!std::isfinite(p.latitude) || !std::isfinite(p.longitude) ||
            std::fabs(p.latitude) > 90.0000001)
            fuzz::broken("a vertex off the sphere");
    }
}

// The window draws each outline no finer than a pixel and cut to the view: what is kept of
// it lies in the view and is never more than it had.
void checkDrawnOutline(const MapAirspace& shape) {
    std::vector<MapPoint> merged, clipped;
    appendMerged(shape.outline, 500, merged);
    if (merged.empty() || merged.size() > shape.outline.size())
        fuzz::broken("merging made an outline of another size");
    const MapBox view{-200000, -100000, 300000, 400000, false};
    appendClipped(shape.outline, view, clipped);
    for (MapPoint p : clipped) {
        if (!(p.x >= view.left - 1e-6 && p.x <= view.right + 1e-6 && p.y >= view.bottom - 1e-6 &&
              p.y <= view.top + 1e-6))
            fuzz::broken("a clipped outline outside the view");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    SceneBuilder builder;
    ColourOverrides colours;
    const auto add = [&builder](Airspace airspace) {
        checkAirspace(airspace);
        builder.add(std::move(airspace));
    };
    const auto leftOut = [&builder](const tnp::Record& record) {
        for (const tnp::RecordFault& fault : record.faults)
            if (fault.text.empty()) fuzz::broken("a fault without a text");
        builder.leftOut(leftOutMark(record));
    };
    const auto drawn = [&add](const tnp::Record&, Airspace airspace) { add(std::move(airspace)); };
    switch (data[0] % 3) {
        case 0: {
            TnpReader map({.drawn = drawn, .leftOut = leftOut});
            readTnp(map, input);
            break;
        }
        case 1: {
            TnpReader map({.obeyIncludeLines = false, .drawn = drawn, .leftOut = leftOut});
            readTnp(map, input);
            break;
        }
        default: {
            OpenAirReader reader;
            reader.handOn(add);
            feed(reader, input);
            for (const RecordFault& fault : reader.result().faults)
                if (fault.text.empty()) fuzz::broken("a fault without a text");
            for (std::size_t i = 0; i < reader.result().leftOut; ++i) builder.leftOut();
            colours = reader.colours();
        }
    }
    Scene built = builder.finish(colours);
    for (const MapAirspace& shape : built.airspaces) checkDrawnOutline(shape);
    // The coast is the same for every input and would only slow each run.
    built.coast = nullptr;
    LineCollector svg;
    paintSvg(built, svg);
    std::size_t marked = 0, marks = 0;
    for (const std::string& line : svg.lines) {
        if (!validUtf8(line)) fuzz::broken("the SVG is not UTF-8");
        if (line.find("<path class=\"airspace\"") != std::string::npos) ++marked;
        if (line.find("<g class=\"left-out\"") != std::string::npos) ++marks;
    }
    if (marked != built.airspaceCount) fuzz::broken("not one SVG element per airspace");
    if (marks != built.markCount || marks > built.leftOut)
        fuzz::broken("not one SVG mark per record left out where it lies");
    return 0;
}
