// One airspace record of a TNP file as the record reader hands it on: its lines, the header
// values in force at its first boundary line, the group of the master file it stands in, and
// what keeps it from being read.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tnp/FilterTags.h"
#include "tnp/Line.h"

namespace kestrove::tnp {

// A line as the reader keeps it: read, and numbered as its source counts (the master file's
// line numbers when the filter pass feeds the reader).
struct NumberedLine {
    Line line;
    std::size_t number = 0;
};

enum class RecordFaultKind {
    UnreadableLine,    // a line of the record whose fields cannot be read
    ArcWithoutStart,   // an arc with no POINT of the record before it
    CircleWithPoints,  // a CIRCLE together with other boundary lines
    NoBoundary,        // a TITLE with no boundary lines: nothing a device could load
    TooFewPoints,      // a polygon of fewer than three points: told, and written as it is
    OutsideRecord,     // a boundary line with no TITLE line before it, or a header line that
                       // cannot be read between records
};

struct RecordFault {
    RecordFaultKind kind;
    std::size_t line;  // the line at fault; the record's first for what it lacks
    std::string text;  // for a message after "FILE:LINE: "
};

// A TYPE, CLASS, BASE or TOPS value as the record takes it: set by a line of the record or
// carried over from a record before. line is 0 while no line has set it. The value, height
// and class letter are left as they were for a sink that reads no header values.
struct HeaderValue {
    std::string value;  // as written after the "="
    Height height;      // BASE and TOPS
    char classLetter = 0;
    std::size_t line = 0;
    // Why the line that set it cannot be read; such a line is never written, and a record that
    // takes the value is left out.
    std::string fault;

    bool set() const { return line != 0; }
};

struct Record {
    std::string_view name;  // after TITLE=, as written; empty for lines outside any record
    std::size_t line = 0;   // the TITLE line
    // The record's own, or carried over from the records before; never null.
    const HeaderValue* type = nullptr;
    const HeaderValue* airspaceClass = nullptr;
    const HeaderValue* base = nullptr;
    const HeaderValue* tops = nullptr;
    // The record's lines from its TITLE on, as they reach the output: its own header lines,
    // boundary lines, and the comments between them.
    std::span<const NumberedLine> lines;
    // The same lines as a TNP output writes them, each ending CR LF, when the reader holds
    // them so in one piece; empty when it does not.
    std::string_view written;
    // A record with a fault is left out of every output whole; its comments stay.
    std::vector<RecordFault> faults;
    // What the check tells of a record that is still written as the master file has it.
    std::vector<RecordFault> notes;
    bool switchedOff =
        false;  // after an INCLUDE=NO: written by formats that leave it to the device
    TagGroup group = TagGroup::None;
    std::string_view heading;  // the last heading of the master file before it
    std::string_view limit;    // the last LIMIT line before it, empty before the first

    bool leftOut() const { return !faults.empty(); }
    // The first position the record names, for a mark where a left-out record lies.
    const Position* firstPosition() const;
};

// A fault as messages and the check tell it: its text, and the record it leaves out.
std::string faultInRecord(const RecordFault& fault, std::string_view recordName);

// Where the record reader hands on what it read, in the order of the file.
class RecordSink {
  public:
    virtual ~RecordSink() = default;
    // A line outside any record: comments, INCLUDE lines, header lines for the records after
    // them, and the comments of a record left out.
    virtual void line(const NumberedLine& line) = 0;
    // A whole record; when it is left out, none of its lines is written.
    virtual void record(const Record& record) = 0;
    // Whether the sink reads the values of the records' TYPE, CLASS, BASE and TOPS lines. A
    // writer of TNP writes the lines as they are: with none that reads them, the reader still
    // finds every fault of those lines but keeps no copy of the values.
    virtual bool readsHeaderValues() const { return true; }
};

// Hands everything on to two sinks, the first first: a writer and whoever watches it.
class RecordTee : public RecordSink {
  public:
    RecordTee(RecordSink& first, RecordSink& second) : first_(first), second_(second) {}
    void line(const NumberedLine& line) override {
        first_.line(line);
        second_.line(line);
    }
    void record(const Record& record) override {
        first_.record(record);
        second_.record(record);
    }
    bool readsHeaderValues() const override {
        return first_.readsHeaderValues() || second_.readsHeaderValues();
    }

  private:
    RecordSink& first_;
    RecordSink& second_;
};

}  // namespace kestrove::tnp
