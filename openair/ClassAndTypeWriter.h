// The writer of OpenAir with class and type: a header naming the format's version, the writer
// and the master's amendment, then each record that is not left out from its typed values
// (AC, AY, AN, AL, AH) and its boundary as the converter writes it. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "base/LineSink.h"
#include "openair/OpenAirState.h"
#include "tnp/Line.h"
#include "tnp/Record.h"

namespace kestrove {

class ClassAndTypeWriter : public tnp::RecordSink {
  public:
    struct Header {
        std::string_view writtenBy = {};  // "Kestrove 3.0.1"
        std::string_view amendment = {};  // of the master file; empty when its header names none
    };

    // Writes the header at once.
    ClassAndTypeWriter(LineSink& output, Header header);

    // Of the lines between records only the comments are written.
    void line(const tnp::NumberedLine& line) override;
    void record(const tnp::Record& record) override;

  private:
    void comment(std::string_view text);
    void writeHeader(const tnp::Record& record);

    LineSink& output_;
    OpenAirLastPoint last_;
};

// A limit with its reference: "GND", "2500ft AMSL", "FL65", "1500ft AGL", "UNL".
std::string openAirLimit(const tnp::Height& height);

}  // namespace kestrove
