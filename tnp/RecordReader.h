// The streaming record reader: turns TNP lines, as the filter pass writes them or as a master
// file holds them, into records and the lines between them, judging each record whole before
// anything of it is handed on, so that a record that cannot be read is never written half.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/LineSink.h"
#include "base/LineSource.h"
#include "tnp/FilterTags.h"
#include "tnp/LineReader.h"
#include "tnp/Record.h"

namespace kestrove::tnp {

class RecordReader : public ReadLineSink, public TagListener {
  public:
    struct Options {
        // When given, each line takes its number from here as it arrives: the master file the
        // filter pass reads, so that faults name the master file's lines.
        const LineSource* origin = nullptr;
        // The lines are a master file's own: its filter tags are noticed among them, for the
        // group each record stands in. Fed by the filter pass, the pass tells the tags.
        bool tagsInLines = false;
    };

    explicit RecordReader(RecordSink& sink) : RecordReader(sink, Options{}) {}
    RecordReader(RecordSink& sink, Options options);
    ~RecordReader() override;

    using ReadLineSink::emit;
    void emitRead(std::string_view text, LineKind kind) override;
    // A line whose number in the master file comes with it, as from a filter pass that runs
    // on another thread and so cannot be asked where it stands.
    void emitNumbered(std::string_view text, LineKind kind, std::size_t number);
    void tagLine(Tag kind, std::string_view line) override;
    // Ends the last record when no END line did.
    void finish();

    // Records left out so far, lines outside any record among them.
    std::size_t leftOut() const { return leftOut_; }

  private:
    // A TYPE, CLASS, BASE or TOPS value in two places: the one the records carry on with and
    // the one the record being read sets itself. A record handed on with its own value makes
    // that the carried one by changing places, so that no value is copied.
    class HeaderSlots {
      public:
        HeaderValue& carried() { return slots_[carried_]; }
        HeaderValue& own() { return slots_[1 - carried_]; }
        const HeaderValue& carried() const { return slots_[carried_]; }
        const HeaderValue& own() const { return slots_[1 - carried_]; }
        const HeaderValue& inForce() const { return own().set() ? own() : carried(); }
        void carryOwn() {
            if (own().set()) carried_ = 1 - carried_;
        }

      private:
        HeaderValue slots_[2];
        int carried_ = 0;
    };
    struct Headers {
        HeaderSlots type, airspaceClass, base, tops;
    };
    class Arena;

    // Comments after a record's last boundary line are held with it, in case more of its
    // boundary follows; past this many, the record is taken as ended, so that no file of
    // comments is held.
    static constexpr std::size_t kMostHeldComments = 4096;

    std::size_t lineNumber() const;
    // Whether a line of this kind belongs to the open record. Inline: asked of every line.
    bool staysInRecord(LineKind kind) const {
        if (kind == LineKind::Title || kind == LineKind::Include || kind == LineKind::End)
            return false;
        // What follows a record's boundary lines, other than comments and more of its
        // boundary, is no longer the record's.
        if (boundarySeen_ || stray_)
            return isBoundary(kind) || (isNeutral(kind) && trailingNeutral_ < kMostHeldComments);
        return true;
    }
    void readNumbered(std::string_view text, LineKind kind, std::size_t number);
    void emitBetween(std::string_view text, LineKind kind, std::size_t number);
    void outside(const Line& line, std::size_t number);
    void inside(std::string_view text, LineKind kind, std::size_t number);
    void open(std::string_view text, LineKind kind, std::size_t number, bool stray);
    void close();
    void judge(Record& record, std::size_t bodyEnd) const;
    void take(HeaderValue& value, const Line& line, std::size_t number) const;
    // The slots a header line sets; null for any other line.
    HeaderSlots* slotsOf(LineKind kind);
    void noteTag(Tag kind, std::string_view line);

    RecordSink& sink_;
    Options options_;
    const bool headerValues_;  // whether the sink reads them
    std::size_t linesGiven_ = 0;
    bool ended_ = false;
    bool switchedOff_ = false;
    GroupTracker groups_;
    std::string heading_;
    std::string recordHeading_;    // the heading of the record being read
    bool headingChanged_ = false;  // since the last record was opened
    std::string limit_;            // the last LIMIT line
    std::string recordLimit_;      // the one of the record being read
    bool limitChanged_ = false;
    Headers headers_;

    // The record being read: its lines, kept until it is judged.
    bool open_ = false;
    bool stray_ = false;  // boundary lines with no TITLE before them
    bool boundarySeen_ = false;
    std::size_t trailingNeutral_ = 0;
    std::vector<NumberedLine> lines_;
    std::size_t used_ = 0;  // lines_ beyond this are kept for the next record to read over
    std::unique_ptr<Arena> arena_;
    Record record_;
    std::size_t leftOut_ = 0;
};

}  // namespace kestrove::tnp
