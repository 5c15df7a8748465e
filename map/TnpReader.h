// Reads TNP lines (the output of formats 0-2, or a master file as the filter pass writes it)
// as a glide computer does: one record from a TITLE line to the next, with the TYPE, CLASS,
// BASE and TOPS in force at its first boundary line, those lines carrying over to later
// records until set again. A line sink, so the filter pass feeds it with no file between.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LineSink.h"
#include "base/LineSource.h"
#include "map/Airspace.h"
#include "map/RecordBuilder.h"

namespace kestrove {

class TnpReader : public LineSink {
  public:
    struct Options {
        // As a device does: the records after "INCLUDE=NO" are left out, up to "INCLUDE=YES".
        // Off, every record is read and judged.
        bool obeyIncludeLines = true;
        // When given, each line takes its number from here as it arrives: the filter pass
        // reading the master file, so that faults name the master file's lines.
        const LineSource* origin = nullptr;
        // Gives each airspace its code from its type and class letter; the class letter when
        // none is given.
        std::function<std::string(const Airspace&)> classify = {};
    };

    TnpReader() : TnpReader(Options{}) {}
    explicit TnpReader(Options options);

    using LineSink::emit;
    void emit(std::string_view line) override;
    // Ends the last record, when no END line did; then the results are complete.
    void finish();

    const ReadAirspaces& result() const { return result_; }
    ReadAirspaces take() { return std::move(result_); }

  private:
    // A TYPE, CLASS, BASE or TOPS value and where it was set; 0 while never set.
    struct Carried {
        std::string value;
        std::size_t line = 0;
    };

    std::size_t lineNumber() const;
    void startRecord(std::string_view line);
    void endRecord();
    void takeHeader();
    void readPoint(std::string_view line);
    void readCircle(std::string_view line);
    void readArc(std::string_view body, Turn turn);

    Options options_;
    std::size_t linesGiven_ = 0;
    bool excluded_ = false;
    bool ended_ = false;
    Carried type_, class_, base_, tops_;
    RecordBuilder record_;
    bool headerTaken_ = false;
    ReadAirspaces result_;
};

}  // namespace kestrove
