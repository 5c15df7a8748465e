#include <string>

#include "base/KestroveError.h"
#include "base/TextFile.h"
#include "check/Checks.h"
#include "engine/FilterPass.h"
#include "map/TnpReader.h"
#include "model/SelectionModel.h"

namespace kestrove {

// The records are judged as the filter pass writes them in the format that keeps every line
// (the microlight strips' one CLASS line, the TYPE and CLASS lines made for each club), with
// every record read whatever its INCLUDE lines say, and told at the master file's lines.
void checkRecords(const std::filesystem::path& master, Findings& findings) {
    SelectionModel model;
    TextReader reader(master);
    std::string header;
    reader.readLine(header);
    TnpReader records({.obeyIncludeLines = false, .origin = &reader});
    try {
        RunFilterPass(model, reader, records);
    } catch (const KestroveError& error) {
        // A LIMIT line the pass cannot read is a finding of the file's shape already.
        findings.warning(master, error.line(),
                         "the records after this line are not judged: the filter stops here");
    }
    records.finish();
    for (const RecordFault& fault : records.result().faults)
        findings.error(master, fault.line, fault.text + " in the record \"" + fault.record + "\"");
}

}  // namespace kestrove
