/*
 * Writes a scene as SVG text to a line sink, relying on SVG painting later elements over earlier
 * ones. The painter's constructor opens the document, a nested panel for the map and the airspace
 * group. airspace() then adds one path per call, leftOut() switches once to a group of crosses,
 * and finish() closes what is open and adds home club, band labels, header and legend. The calls
 * must come in that order, with finish() once at the end, or the elements no longer nest.
 * Positions pass through one SvgFrame, which turns metres into pixels.
 */
#include "map/SvgPainter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "map/XmlText.h"

namespace kestrove {
namespace {

// Layout in pixels: the map panel fills 0 to 900, the legend the 260 to its right, so the picture
// is 1160 wide. The header lies above the map, and SvgFrame::y adds its height to each position.
constexpr double kMapWidth = 900;
constexpr double kLegendWidth = 260;
constexpr double kHeaderHeight = 32;
constexpr double kLegendRow = 20;
constexpr double kNoteRow = 14;
// Characters of a legend note's line, at its size in the legend's width.
constexpr std::size_t kNoteLineLength = 36;
constexpr std::string_view kFont = "DejaVu Sans, Arial, sans-serif";

// A text of the files, for an attribute or an element.
std::string text(std::string_view ansi) {
    return xmlText(ansi);
}

// The words of text in lines of at most length characters; a longer word stands alone.
std::vector<std::string> wrapped(std::string_view text, std::size_t length) {
    // Lengths are counted in bytes, so callers wrap the text before xmlText turns one character
    // into several. An empty text gives no lines at all, so a legend entry without a note takes no
    // note rows.
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the blank that would join the word. With a length of 36 and 30 characters on
        // the line, a word of 5 still fits (36), while one of 6 makes 37 and starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > length) {
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is emptied before the next word
            // goes in.
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// One decimal, as printf's "%.1f" writes it, and several times as fast: a picture of many
// airspaces is mostly numbers. The largest double has 309 digits before the point.
std::string number(double value) {
    // The longest result is a sign, 309 digits, the point and one decimal, 312 characters, so the
    // conversion cannot run out of room and its error code needs no check.
    char buffer[320];
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // to_chars writes no terminating zero, so the end pointer gives the length. It also ignores
    // the locale: the decimal sign is a point, as SVG needs, even where printf would write a
    // comma.
    return std::string(buffer, end.ptr);
}

std::string rgb(Colour colour) {
    char buffer[16];
    // Two digits per channel keep the leading zero: red 255, green 128, blue 5 gives #ff8005.
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return buffer;
}

// Returns a whole attribute with its leading blank, to be put straight after another attribute's
// closing quote. A style without dashes gives an empty string, and the line stays solid.
std::string dashFor(AirspaceStyle style) {
    switch (style) {
        case AirspaceStyle::WaveBox:
            return " stroke-dasharray=\"6,3\"";
        case AirspaceStyle::LoASector:
            return " stroke-dasharray=\"2,2\"";
        case AirspaceStyle::ChangeRemoved:
        case AirspaceStyle::ChangeBefore:
            return " stroke-dasharray=\"5,3\"";
        default:
            return "";
    }
}

void paintCoast(const Scene& scene, const SvgFrame& frame, LineSink& out) {
    if (!scene.coast) return;
    // The shapes are gathered into two paths, so the coast is two elements however many shapes
    // there are. Land is closed and filled but has no stroke; the visible coastline comes from the
    // shores alone, which stay open lines.
    std::string land, shore;
    for (const CoastShape& shape : *scene.coast) {
        land += frame.path(shape.land, true) + " ";
        for (const std::vector<MapPoint>& line : shape.shores)
            shore += frame.path(line, false) + " ";
    }
    out.emit("<g class=\"coast\">");
    out.emit({"<path d=\"", land, "\" fill=\"#f3efe4\" stroke=\"none\"/>"});
    out.emit({"<path d=\"", shore, "\" fill=\"none\" stroke=\"#8a8a80\" stroke-width=\"0.6\"/>"});
    out.emit("</g>");
}

// The X of a mark, its arms that far out from its middle.
std::string cross(double x, double y, double arm) {
    // Two strokes, each with its own M. For a middle of 20,46 and an arm of 5 this gives
    // M15.0,41.0 L25.0,51.0 M15.0,51.0 L25.0,41.0.
    return "M" + number(x - arm) + "," + number(y - arm) + " L" + number(x + arm) + "," +
           number(y + arm) + " M" + number(x - arm) + "," + number(y + arm) + " L" +
           number(x + arm) + "," + number(y - arm);
}

// Black on a white rim, so that it shows on any colour.
void paintCross(LineSink& out, const std::string& d, double width) {
    // The rim is the same path drawn first and 2.5 wider, so 1.25 shows on either side of the
    // mark. In the other order the white would cover it.
    out.emit({"<path d=\"", d, "\" fill=\"none\" stroke=\"white\" stroke-width=\"",
              number(width + 2.5), "\" stroke-linecap=\"round\"/>"});
    out.emit({"<path d=\"", d, "\" fill=\"none\" stroke=\"", rgb(kLeftOutColour),
              "\" stroke-width=\"", number(width), "\" stroke-linecap=\"round\"/>"});
}

void paintBand(const Scene& scene, const SvgFrame& frame, LineSink& out) {
    const LatitudeBand& band = scene.band;
    // A picture that is not of an output has no band.
    if (band.north.line.empty()) return;
    out.emit({"<g class=\"band\" data-north=\"", std::to_string(band.north.latitude),
              "\" data-south=\"", std::to_string(band.south.latitude), "\">"});
    // The shades are areas and are closed; the limits below are open lines, since closing one
    // would draw a chord from its end back to its start.
    for (const std::vector<MapPoint>* ring : {&band.northShade, &band.southShade})
        out.emit(
            {"<path d=\"", frame.path(*ring, true), "\" fill=\"#404040\" fill-opacity=\"0.18\"/>"});
    for (const LatitudeLimit* limit : {&band.north, &band.south}) {
        out.emit(
            {"<path class=\"band-limit\" data-latitude=\"", std::to_string(limit->latitude),
             "\" d=\"", frame.path(limit->line, false),
             "\" fill=\"none\" stroke=\"#303030\" stroke-width=\"1\" stroke-dasharray=\"8,4\"/>"});
    }
    out.emit("</g>");
}

// The limits' labels stand inside the band, each on its line where that first comes into
// the picture with room for it: below the northern limit, above the southern.
void paintBandLabels(const Scene& scene, const SvgFrame& frame, LineSink& out) {
    constexpr double kFontSize = 12, kGap = 4;
    for (const LatitudeLimit* limit : {&scene.band.north, &scene.band.south}) {
        const bool north = limit == &scene.band.north;
        // A digit or a capital of the font is about 0.65 of its size wide.
        const double width = 0.65 * kFontSize * static_cast<double>(limit->label.size()) + 2 * kGap;
        // The place is sought in the scene's metres, so the pixel sizes are converted first: at
        // 500 metres per pixel, 54.8 pixels are 27400 metres. A limit for which no place is found
        // goes without a label.
        const std::optional<MapPoint> at = limitLabelPlace(
            *limit, north ? LabelSide::Below : LabelSide::Above, scene.extent,
            width * frame.metresPerPixel(), (kFontSize + kGap) * frame.metresPerPixel());
        if (!at) continue;
        // An SVG text's y is its baseline. Below the line the text must drop by the gap and its
        // own height, 16 pixels; above it, the gap of 4 is enough.
        const double y = north ? frame.y(*at) + kGap + kFontSize : frame.y(*at) - kGap;
        out.emit({"<text class=\"band-label\" x=\"", number(frame.x(*at) + kGap), "\" y=\"",
                  number(y), "\" font-size=\"12\" fill=\"#303030\">", limit->label, "</text>"});
    }
}

void paintHome(const Scene& scene, const SvgFrame& frame, LineSink& out) {
    if (!scene.home) return;
    const double x = frame.x(scene.home->position), y = frame.y(scene.home->position);
    // The name starts 8 pixels right of the middle, clear of the circle's radius of 5 and its rim,
    // and its baseline is 4 lower so that the text stands level with the circle.
    out.emit({"<g class=\"home-club\"><circle cx=\"", number(x), "\" cy=\"", number(y),
              "\" r=\"5\" fill=\"", rgb(kHomeClubColour),
              "\" stroke=\"white\" stroke-width=\"1.5\"/>", "<text x=\"", number(x + 8), "\" y=\"",
              number(y + 4), "\" font-size=\"12\" font-weight=\"bold\" fill=\"",
              rgb(kHomeClubColour), "\">", text(scene.home->name), "</text></g>"});
}

void paintLegend(const Scene& scene, LineSink& out) {
    const double left = kMapWidth + 16;
    out.emit("<g class=\"legend\">");
    // The rows advance exactly as the constructor adds them up for the picture's height:
    // kLegendRow for an entry, kNoteRow for each line of its note. An entry with a two-line note
    // takes 20 + 28 = 48 pixels. Change both places together, or the last entries may fall outside
    // the picture.
    double y = kHeaderHeight + 8;
    for (const LegendEntry& entry : scene.legend) {
        const std::string colour = rgb(entry.colour);
        if (entry.style == AirspaceStyle::LeftOut) {
            // The cross is centred where the middle of the 22 by 12 swatch would be, so the labels
            // stay in line.
            paintCross(out, cross(left + 11, y + 6, 5), 2);
        } else {
            out.emit({"<rect x=\"", number(left), "\" y=\"", number(y),
                      "\" width=\"22\" height=\"12\" fill=\"", colour,
                      "\" fill-opacity=\"0.25\" stroke=\"", colour, "\"", dashFor(entry.style),
                      "/>"});
        }
        std::string label = text(entry.label);
        // The count is left out when it is zero.
        if (entry.count > 0) label += " (" + std::to_string(entry.count) + ")";
        out.emit({"<text x=\"", number(left + 30), "\" y=\"", number(y + 11),
                  "\" font-size=\"13\">", label, "</text>"});
        y += kLegendRow;
        for (const std::string& line : wrapped(entry.note, kNoteLineLength)) {
            out.emit({"<text class=\"legend-note\" x=\"", number(left + 30), "\" y=\"",
                      number(y + 8), "\" font-size=\"11\" font-style=\"italic\" fill=\"#404040\">",
                      text(line), "</text>"});
            y += kNoteRow;
        }
    }
    out.emit("</g>");
}

}  // namespace

SvgFrame::SvgFrame(const MapBox& extent, double width) : extent_(extent) {
    // A span below one metre counts as one, so an extent of a single point does not divide by
    // zero.
    const double spanX = std::max(1.0, extent.right - extent.left);
    const double spanY = std::max(1.0, extent.top - extent.bottom);
    // One scale serves both axes, so shapes keep their proportions and the height follows from the
    // width. An extent 450000 metres wide and 600000 high, at a width of 900, has a scale of 0.002
    // and a height of 1200, the header not included.
    scale_ = width / spanX;
    height_ = spanY * scale_;
}

double SvgFrame::x(MapPoint p) const {
    return (p.x - extent_.left) * scale_;
}

double SvgFrame::y(MapPoint p) const {
    // Metres grow northwards and pixels downwards, so y is measured from the top edge. At a scale
    // of 0.002, a point 100000 metres below the top lies at 32 + 200 = 232.
    return kHeaderHeight + (extent_.top - p.y) * scale_;
}

std::string SvgFrame::point(MapPoint p) const {
    return number(x(p)) + "," + number(y(p));
}

std::string SvgFrame::path(const std::vector<MapPoint>& points, bool closed) const {
    std::string d;
    for (std::size_t i = 0; i < points.size(); ++i) d += (i == 0 ? "M" : " L") + point(points[i]);
    // No points give an empty string, since a lone Z is not a valid path.
    if (closed && !points.empty()) d += " Z";
    return d;
}

std::string SvgFrame::outline(const std::vector<MapPoint>& ring) const {
    std::string d, last;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        std::string at = point(ring[i]);
        // The written texts are compared, so points merge when they round to the same tenth of a
        // pixel, which is 50 metres at 500 metres per pixel.
        if (i > 0 && at == last) continue;
        d += (i == 0 ? "M" : " L") + at;
        last = std::move(at);
    }
    if (!ring.empty()) d += " Z";
    return d;
}

// The scene and the sink are kept by reference and must outlive the painter: finish() still reads
// the scene.
SvgPainter::SvgPainter(const Scene& scene, LineSink& out)
    : scene_(scene), out_(out), frame_(scene.extent, kMapWidth) {
    // The 16 is the legend's margin, 8 above its first row and 8 below its last.
    double legendHeight = kHeaderHeight + 16;
    for (const LegendEntry& entry : scene.legend)
        legendHeight += kLegendRow +
                        kNoteRow * static_cast<double>(wrapped(entry.note, kNoteLineLength).size());
    width_ = number(kMapWidth + kLegendWidth);
    // The taller of map and legend decides, so neither is cut off.
    height_ = number(std::max(kHeaderHeight + frame_.height(), legendHeight));
    out.emit("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out.emit({"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", width_, "\" height=\"", height_,
              "\" viewBox=\"0 0 ", width_, " ", height_, "\" font-family=\"", kFont, "\">"});
    out.emit({"<title>", text(scene.countLine), "</title>"});
    out.emit({"<rect width=\"", width_, "\" height=\"", height_, "\" fill=\"white\"/>"});
    // A nested svg clips what it holds, so shapes that run past the panel do not spill into the
    // legend. Its viewBox equals its size, so coordinates mean the same inside and outside.
    out.emit({"<svg x=\"0\" y=\"0\" width=\"", number(kMapWidth), "\" height=\"", height_,
              "\" viewBox=\"0 0 ", number(kMapWidth), " ", height_, "\">"});
    out.emit({"<rect x=\"0\" y=\"", number(kHeaderHeight), "\" width=\"", number(kMapWidth),
              "\" height=\"", number(frame_.height()), "\" fill=\"#dfeaf2\"/>"});
    paintCoast(scene, frame_, out);
    paintBand(scene, frame_, out);
    // Stays open: the first leftOut() closes it, or finish() when there are no marks.
    out.emit("<g class=\"airspace-layer\">");
}

void SvgPainter::airspace(const MapAirspace& shape) {
    const Airspace& a = shape.airspace;
    const std::string colour = rgb(shape.colour);
    const std::string width = shape.style == AirspaceStyle::HomeClub ? "2" : "1";
    // Begins with the quote that ends data-name and leaves its own value open for the quote that
    // starts the next piece. An empty change therefore drops the attribute and the quotes still
    // pair.
    const std::string change =
        shape.change.empty() ? std::string() : "\" data-change=\"" + shape.change;
    out_.emit({"<path class=\"airspace\" data-name=\"",
               text(a.name),
               change,
               "\" data-class=\"",
               text(a.code),
               "\" data-base=\"",
               text(a.base),
               "\" data-top=\"",
               text(a.top),
               "\" d=\"",
               frame_.outline(shape.outline),
               "\" fill=\"",
               colour,
               "\" fill-opacity=\"0.12\" stroke=\"",
               colour,
               "\" stroke-width=\"",
               width,
               "\"",
               dashFor(shape.style),
               "><title>",
               text(a.name),
               " (",
               text(classLabel(a.code)),
               ") ",
               text(a.base),
               " - ",
               text(a.top),
               "</title></path>"});
}

void SvgPainter::leftOut(const LeftOutMark& mark) {
    // Only the first mark changes the group. An airspace painted after it would land among the
    // marks.
    if (!marking_) {
        out_.emit("</g>");
        out_.emit("<g class=\"left-out-layer\">");
        marking_ = true;
    }
    out_.emit({"<g class=\"left-out\" data-name=\"", text(mark.name), "\" data-line=\"",
               std::to_string(mark.line), "\"><title>", text(leftOutText(mark)), "</title>"});
    paintCross(out_, cross(frame_.x(mark.position), frame_.y(mark.position), 5), 2.5);
    out_.emit("</g>");
}

void SvgPainter::finish() {
    // Closes whichever group is open, the airspaces' or the marks'.
    out_.emit("</g>");
    paintHome(scene_, frame_, out_);
    paintBandLabels(scene_, frame_, out_);
    out_.emit("</svg>");
    // The panel clips from y 0 but the map starts below the header, so shapes reaching north of
    // the extent run into the header. This rectangle covers them before the count line is written.
    out_.emit(
        {"<rect width=\"", width_, "\" height=\"", number(kHeaderHeight), "\" fill=\"white\"/>"});
    out_.emit({"<text class=\"count\" x=\"8\" y=\"21\" font-size=\"15\">", text(scene_.countLine),
               "</text>"});
    // Painted after the panel is closed, because the legend lies to the right of it and would be
    // clipped away inside.
    paintLegend(scene_, out_);
    out_.emit("</svg>");
}

void paintSvg(const Scene& scene, LineSink& out) {
    SvgPainter painter(scene, out);
    for (const MapAirspace& shape : scene.airspaces) painter.airspace(shape);
    for (const LeftOutMark& mark : scene.marks) painter.leftOut(mark);
    painter.finish();
}

}  // namespace kestrove
