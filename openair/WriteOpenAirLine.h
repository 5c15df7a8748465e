// The OpenAir converter: turns the filter pass's TNP lines, one at a time, into OpenAir
// records, using and updating the converter state that PrepareOpenAir reset.
#pragma once

#include <string>
#include <string_view>

#include "base/Dialogs.h"
#include "base/LineSink.h"
#include "openair/OpenAirState.h"

namespace kestrove {

// Writes zero or more OpenAir lines for one TNP line (given without its line end).
void WriteOpenAirLine(OpenAirState& state, std::string_view line, LineSink& output,
                      Dialogs& dialogs);

// N513000 gives "51:30:00 N"; the digits and the hemisphere letter are not checked, and a
// short field gives short parts.
std::string FormatLatitude(std::string_view field);
// W0010000 gives "001:00:00 W"; unchecked like FormatLatitude.
std::string FormatLongitude(std::string_view field);

// Sets state.TypeRow from a TYPE line; an unknown type is shown through dialogs and gets row 0.
void LookupType(OpenAirState& state, std::string_view line, Dialogs& dialogs);
// Sets state.ClassColumn from a CLASS line: kNoClassColumn unless column 7 holds a letter.
void LookupClass(OpenAirState& state, std::string_view line);

// The filter pass's sink in the OpenAir formats: every line goes through the converter.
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
