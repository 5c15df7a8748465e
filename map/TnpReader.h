// Reads TNP records, as the record reader hands them on, into the airspaces a glide computer
// draws from them: the header values in force at the first boundary line, the boundary on
// the sphere. The records the reader left out are counted with their faults, never drawn.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "map/Airspace.h"
#include "map/RecordBuilder.h"
#include "map/Scene.h"
#include "tnp/Record.h"

namespace kestrove {

class TnpReader : public tnp::RecordSink {
  public:
    struct Options {
        // As a device does: the records after "INCLUDE=NO" are not drawn, up to "INCLUDE=YES".
        // Off, every record is drawn.
        bool obeyIncludeLines = true;
        // Gives each airspace its code from its type and class letter; the class letter when
        // none is given.
        std::function<std::string(const Airspace&)> classify = {};
        // Told of each record drawn, with its airspace: the run notes its group, a writer
        // that streams takes the airspace.
        std::function<void(const tnp::Record&, Airspace)> drawn = {};
        // Off, the airspaces go to drawn alone and not into the result.
        bool keep = true;
        // Given, each record left out goes to it, and not into the result's faults and count.
        std::function<void(const tnp::Record&)> leftOut = {};
        // How far a chord of a curve may stray from it: finer for a comparison of outlines.
        double chordErrorMetres = kLargestChordErrorMetres;
    };

    TnpReader() : TnpReader(Options{}) {}
    explicit TnpReader(Options options)
        : options_(std::move(options)), builder_(options_.chordErrorMetres) {}

    void line(const tnp::NumberedLine&) override {}
    void record(const tnp::Record& record) override;

    const ReadAirspaces& result() const { return result_; }
    ReadAirspaces take() { return std::move(result_); }

  private:
    Options options_;
    RecordBuilder builder_;
    ReadAirspaces result_;
};

// The TNP fault as the map and its count line keep it.
RecordFault mapFault(const tnp::RecordFault& fault, const tnp::Record& record);

// The mark of a record left out, where its first position lies; none when no position of it
// reads.
std::optional<LeftOutMark> leftOutMark(const tnp::Record& record);

}  // namespace kestrove
