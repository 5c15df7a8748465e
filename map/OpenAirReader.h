// Reads OpenAir lines (the output of formats 3 to 5) as a glide computer does: an AC line
// starts an airspace; AY, AN, AL and AH name it; DP, V X=, V D=, DB and DC draw it. The colour
// block's SP lines give the colour of their class. A line sink, fed by the writer.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/LineSink.h"
#include "map/Palette.h"
#include "map/RecordBuilder.h"

namespace kestrove {

// How the names are written: in the ANSI code page as the converter writes them, or in UTF-8
// as OpenAir with class and type.
enum class OpenAirText { Ansi, Utf8 };

// The class an airspace is drawn by: a danger, restricted or prohibited area by its type, as
// the converter's codes name them; any other by its class.
std::string_view drawnClass(std::string_view airspaceClass, std::string_view type);

class OpenAirReader : public LineSink {
  public:
    // Each line takes its number from lineNumber when given (the line of the master file the
    // writer is writing), else counts the lines given.
    explicit OpenAirReader(std::function<std::size_t()> lineNumber = {},
                           OpenAirText text = OpenAirText::Ansi)
        : lineNumber_(std::move(lineNumber)), text_(text) {}

    // Given, each airspace read goes to it, and not into the result.
    void handOn(std::function<void(Airspace)> airspace) { handOn_ = std::move(airspace); }

    using LineSink::emit;
    void emit(std::string_view line) override;
    void finish();

    const ReadAirspaces& result() const { return result_; }
    ReadAirspaces take() { return std::move(result_); }
    // Colours by class code from the SP lines of the file's colour definitions.
    const std::map<std::string, Colour>& colours() const { return colours_; }

  private:
    std::size_t lineNumber() const;
    void startRecord(std::string_view code);
    void endRecord();
    void readPen(std::string_view values);
    void readCentre(std::string_view text);
    void readArc(std::string_view text);
    void readCircle(std::string_view text);

    std::function<std::size_t()> lineNumber_;
    OpenAirText text_;
    std::function<void(Airspace)> handOn_;
    std::size_t linesGiven_ = 0;
    RecordBuilder record_;
    bool named_ = false;
    std::string code_;
    std::optional<LatLon> centre_;
    Turn turn_ = Turn::Clockwise;
    ReadAirspaces result_;
    std::map<std::string, Colour> colours_;
};

}  // namespace kestrove
