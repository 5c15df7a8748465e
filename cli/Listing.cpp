/*
 * Prints a selection model as lines of TAB-separated fields, the first of which tells the kind of
 * line. The caption comes first, then the options, then the groups in the order the model holds
 * them. A short-lived Record builds each line, so the functions here only choose the fields and
 * their order.
 */
#include "cli/Listing.h"

#include <ostream>
#include <string_view>

#include "base/TextUtil.h"

namespace kestrove {
namespace {

// Each field puts its TAB in front, so none trails, and the destructor ends the line. Use it as an
// unnamed temporary, which dies at the end of its statement, before the next record starts.
class Record {
  public:
    Record(std::ostream& out, std::string_view kind) : out_(out) { out_ << kind; }
    ~Record() { out_ << '\n'; }
    // Shown as messages show it: a TAB in a name would split the record, and other control
    // bytes would garble the terminal.
    Record& operator<<(std::string_view text) {
        out_ << '\t' << visible(text);
        return *this;
    }
    Record& operator<<(int number) {
        out_ << '\t' << number;
        return *this;
    }
    // Pass text as a string or string_view: a bare literal would convert to bool, pick this
    // overload and print 1.
    Record& operator<<(bool flag) {
        out_ << '\t' << (flag ? '1' : '0');
        return *this;
    }

  private:
    std::ostream& out_;
};

template <typename Value>
void option(std::ostream& out, std::string_view name, const Value& value) {
    Record(out, "option") << name << value;
}

void writeOptions(std::ostream& out, const SelectionOptions& o) {
    option(out, "OutputFormat", o.OutputFormat);
    option(out, "IncHIRTAs", o.IncHIRTAs);
    option(out, "IncRTMs", o.IncRTMs);
    option(out, "IncGVSs", o.IncGVSs);
    option(out, "IncMATZs", o.IncMATZs);
    option(out, "Microlight", o.Microlight);
    option(out, "Unlicenced", o.Unlicenced);
    option(out, "ATZasD", o.ATZasD);
    option(out, "ILSMode", o.ILSMode);
    option(out, "ExcludeGC", o.ExcludeGC);
    option(out, "HomeClub", std::string_view(o.HomeClub));
    option(out, "HomeClubIndex", o.HomeClubIndex);
    option(out, "ExcludeAbove", o.ExcludeAbove);
    option(out, "OmitNorthIndex", o.OmitNorthIndex);
    option(out, "OmitSouthIndex", o.OmitSouthIndex);
}

// The fields carry no names, so their order is the format: Enabled comes second for a wavebox but
// last for loa and raa.
void writeEntries(std::ostream& out, const SelectionModel& model) {
    for (const WaveBoxEntry& e : model.waveBoxes)
        Record(out, "wavebox") << e.Name << e.Enabled << e.Boundaries << e.StartPos
                               << e.BoundaryPos;
    for (const LoAEntry& e : model.loas)
        Record(out, "loa") << e.Name << e.ExcludePos << e.IncludePos << e.Enabled;
    for (const RAAEntry& e : model.raas) Record(out, "raa") << e.Name << e.Position << e.Enabled;
    for (const std::string& club : model.GlidingClubs) Record(out, "club") << club;
}

}  // namespace

void writeListing(std::ostream& out, const SelectionModel& model) {
    Record(out, "caption") << model.caption;
    writeOptions(out, model.options);
    writeEntries(out, model);
}

}  // namespace kestrove
