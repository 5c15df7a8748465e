// The OpenAir converter: turns the filter pass's TNP lines, one at a time, into OpenAir
// records, using and updating the converter state that PrepareOpenAir reset.
#pragma once

#include <string>
#include <string_view>

#include "base/Dialogs.h"
#include "base/LineSink.h"
#include "openair/OpenAirState.h"
#include "tnp/Line.h"
#include "tnp/Record.h"

namespace kestrove {

// Writes zero or more OpenAir lines for one TNP line, as the record reader read it.
void WriteOpenAirLine(OpenAirState& state, const tnp::Line& line, LineSink& output,
                      Dialogs& dialogs);
// The same for a line given as text, without its line end.
void WriteOpenAirLine(OpenAirState& state, std::string_view line, LineSink& output,
                      Dialogs& dialogs);

// N513000 gives "51:30:00 N"; the digits and the hemisphere letter are not checked, and a
// short field gives short parts.
std::string FormatLatitude(std::string_view field);
// W0010000 gives "001:00:00 W"; unchecked like FormatLatitude.
std::string FormatLongitude(std::string_view field);

// Sets state.TypeRow from a TYPE line; an unknown type is shown through dialogs and gets row 0.
void LookupType(OpenAirState& state, std::string_view line, Dialogs& dialogs);
// The same from the value after "TYPE=".
void lookupTypeValue(OpenAirState& state, std::string_view value, Dialogs& dialogs);
// Sets state.ClassColumn from a CLASS line: kNoClassColumn unless it holds a class letter.
void LookupClass(OpenAirState& state, std::string_view line);
// The mapping's column of a class letter; kNoClassColumn for none (0) or another letter.
std::size_t classColumn(char letter);
// The code the converter gives a record of that TYPE value (none when empty) and class letter
// (0 for none) by the table: what the map draws a TNP record by.
std::string classCode(const ClassTable& table, std::string_view type, char letter,
                      Dialogs& dialogs);

// The OpenAir writer of a run: every line the record reader hands on goes through the
// converter, and of a record only what is not left out.
class OpenAirRecordSink : public tnp::RecordSink {
  public:
    OpenAirRecordSink(OpenAirState& state, LineSink& output, Dialogs& dialogs)
        : state_(state), output_(output), dialogs_(dialogs) {}
    void line(const tnp::NumberedLine& line) override {
        WriteOpenAirLine(state_, line.line, output_, dialogs_);
    }
    void record(const tnp::Record& record) override {
        if (record.leftOut()) return;
        for (const tnp::NumberedLine& line : record.lines)
            WriteOpenAirLine(state_, line.line, output_, dialogs_);
    }

  private:
    OpenAirState& state_;
    LineSink& output_;
    Dialogs& dialogs_;
};

// Lines given as text go through the converter one by one.
class OpenAirLineSink : public LineSink {
  public:
    OpenAirLineSink(OpenAirState& state, LineSink& output, Dialogs& dialogs)
        : state_(state), output_(output), dialogs_(dialogs) {}
    using LineSink::emit;
    void emit(std::string_view line) override { WriteOpenAirLine(state_, line, output_, dialogs_); }

  private:
    OpenAirState& state_;
    LineSink& output_;
    Dialogs& dialogs_;
};

}  // namespace kestrove
