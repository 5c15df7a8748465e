#include "tnp/RecordReader.h"

#include <utility>

#include "base/TextUtil.h"
#include "tnp/LineReader.h"

namespace kestrove::tnp {
namespace {}  // namespace

// Copies of the lines of the record being read, in blocks that never move, so that the views
// the read lines hold stay valid until the record is handed on. Each copy is followed by the
// line end an output file gives it: lines that stay in one block are then the record as a
// TNP output writes it, in one piece.
class RecordReader::Arena {
  public:
    Arena() { nextBlock(kBlockSize); }
    // Inline: every line of a record is kept here.
    std::string_view keep(std::string_view text) {
        const std::size_t size = text.size() + kLineEnd.size();
        if (size > room_) nextBlock(size);
        char* at = next_;
        copyBytes(at, text.data(), text.size());
        at[text.size()] = kLineEnd[0];
        at[text.size() + 1] = kLineEnd[1];
        next_ += size;
        room_ -= size;
        return {at, text.size()};
    }
    // Whether the lines kept since the last clear() lie one after another in one block.
    bool inOnePiece() const { return !spread_; }
    void clear() {
        use(0);
        spread_ = false;
    }

  private:
    static constexpr std::size_t kBlockSize = 1 << 15;
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
    };

    void use(std::size_t block) {
        current_ = block;
        next_ = blocks_[block].bytes.get();
        room_ = blocks_[block].size;
    }
    void nextBlock(std::size_t needed) {
        // A block that holds nothing yet is passed over only when it is too small.
        const bool holding = !blocks_.empty() && next_ != blocks_[current_].bytes.get();
        spread_ = spread_ || holding;
        std::size_t block = holding ? current_ + 1 : current_;
        while (block < blocks_.size() && blocks_[block].size < needed) ++block;
        if (block == blocks_.size()) {
            const std::size_t size = std::max(kBlockSize, needed);
            blocks_.push_back({std::make_unique<char[]>(size), size});
        }
        use(block);
    }

    std::vector<Block> blocks_;
    std::size_t current_ = 0;
    char* next_ = nullptr;  // the first free byte of the current block
    std::size_t room_ = 0;  // the free bytes from there
    bool spread_ = false;   // the lines kept since clear() began in an earlier block
};

RecordReader::RecordReader(RecordSink& sink, Options options)
    : sink_(sink),
      options_(options),
      headerValues_(sink.readsHeaderValues()),
      arena_(std::make_unique<Arena>()) {}

RecordReader::~RecordReader() = default;

std::size_t RecordReader::lineNumber() const {
    return options_.origin ? options_.origin->lineNumber() : linesGiven_;
}

// A header line of the record sets the record's own value as it is read: such lines all stand
// before its first boundary line, and the last of a kind counts.
inline void RecordReader::inside(std::string_view text, LineKind kind, std::size_t number) {
    // The lines of earlier records are read over, not made anew.
    if (used_ == lines_.size()) lines_.emplace_back();
    NumberedLine& kept = lines_[used_++];
    readLine(arena_->keep(text), kind, kept.line);
    kept.number = number;
    if (isBoundary(kind)) {
        boundarySeen_ = true;
        trailingNeutral_ = 0;
    } else if (HeaderSlots* slots = slotsOf(kind)) {
        take(slots->own(), kept.line, number);
    } else if (isNeutral(kind) && (boundarySeen_ || stray_)) {
        ++trailingNeutral_;
    }
}

// Nearly every line of a record stays in it: that is decided here in a few tests, and the line
// kept at once. Everything else, the tags of a master file read directly among it, goes the
// long way.
inline void RecordReader::readNumbered(std::string_view text, LineKind kind, std::size_t number) {
    if (open_ && !(options_.tagsInLines && kind == LineKind::Comment) && staysInRecord(kind)) {
        inside(text, kind, number);
        return;
    }
    emitBetween(text, kind, number);
}

void RecordReader::emitRead(std::string_view text, LineKind kind) {
    ++linesGiven_;
    readNumbered(text, kind, lineNumber());
}

void RecordReader::emitNumbered(std::string_view text, LineKind kind, std::size_t number) {
    ++linesGiven_;
    readNumbered(text, kind, number);
}

void RecordReader::emitBetween(std::string_view text, LineKind kind, std::size_t number) {
    if (ended_) return;
    if (options_.tagsInLines && kind == LineKind::Comment) {
        const Tag found = filterTagOf(text);
        if (found != Tag::None) noteTag(found, text);
    }
    if (open_) {
        if (staysInRecord(kind)) {
            inside(text, kind, number);
            return;
        }
        close();
    }
    if (kind == LineKind::Title) {
        open(text, kind, number, false);
    } else if (isBoundary(kind)) {
        open(text, kind, number, true);
    } else {
        Line line;
        readLine(text, kind, line);
        outside(line, number);
    }
}

void RecordReader::tagLine(Tag kind, std::string_view line) {
    noteTag(kind, line);
}

void RecordReader::noteTag(Tag kind, std::string_view line) {
    groups_.tag(kind);
    if (kind == Tag::Heading) {
        heading_.assign(entryName(kind, line));
        headingChanged_ = true;
    }
    if (kind == Tag::Limit) {
        limit_.assign(line);
        limitChanged_ = true;
    }
}

void RecordReader::finish() {
    if (open_) close();
    ended_ = true;
}

// A line between records. A header line sets what the records after it take; one that cannot
// be read is not written, and the records that would take it are left out.
void RecordReader::outside(const Line& line, std::size_t number) {
    switch (line.kind) {
        case LineKind::Include:
            // Only YES and NO switch: any other INCLUDE= line leaves things as they are.
            if (line.includeYes)
                switchedOff_ = false;
            else if (beginsWith(line.text, kIncludeNo))
                switchedOff_ = true;
            break;
        case LineKind::End:
            ended_ = true;
            break;
        default:
            break;
    }
    if (HeaderSlots* slots = slotsOf(line.kind)) {
        take(slots->carried(), line, number);
        if (!line.readable()) return;
    }
    sink_.line({line, number});
}

// What the record stands in is what was in force at its TITLE: the filter pass tells the
// next tags before it hands on the lines that end the record.
void RecordReader::open(std::string_view text, LineKind kind, std::size_t number, bool stray) {
    record_.switchedOff = switchedOff_;
    record_.group = groups_.group();
    if (headingChanged_) {
        recordHeading_ = heading_;
        headingChanged_ = false;
    }
    record_.heading = recordHeading_;
    if (limitChanged_) {
        recordLimit_ = limit_;
        limitChanged_ = false;
    }
    record_.limit = recordLimit_;
    for (HeaderSlots* slots :
         {&headers_.type, &headers_.airspaceClass, &headers_.base, &headers_.tops})
        slots->own().line = 0;
    open_ = true;
    stray_ = stray;
    boundarySeen_ = false;
    trailingNeutral_ = 0;
    inside(text, kind, number);
}

RecordReader::HeaderSlots* RecordReader::slotsOf(LineKind kind) {
    switch (kind) {
        case LineKind::Type:
            return &headers_.type;
        case LineKind::Class:
            return &headers_.airspaceClass;
        case LineKind::Base:
            return &headers_.base;
        case LineKind::Tops:
            return &headers_.tops;
        default:
            return nullptr;
    }
}

void RecordReader::take(HeaderValue& value, const Line& line, std::size_t number) const {
    value.line = number;
    if (!line.readable()) {
        value.fault = describeFault(line);
        return;
    }
    if (!value.fault.empty()) value.fault.clear();
    if (!headerValues_) return;
    assignText(value.value, line.value);
    value.height = line.height;
    value.classLetter = line.classLetter;
}

// Judges the record, hands it on, and then the lines after its body that are not its own.
void RecordReader::close() {
    open_ = false;
    // The body ends with its last line that is not a comment: what follows is between records.
    std::size_t bodyEnd = used_;
    while (bodyEnd > 0 && isNeutral(lines_[bodyEnd - 1].line.kind)) --bodyEnd;

    Record& record = record_;
    record.faults.clear();
    record.notes.clear();
    record.lines = std::span<const NumberedLine>(lines_.data(), bodyEnd);
    record.written = {};
    if (arena_->inOnePiece()) {
        const std::string_view last = lines_[bodyEnd - 1].line.text;
        const char* begin = lines_.front().line.text.data();
        record.written = {
            begin, static_cast<std::size_t>(last.data() + last.size() - begin) + kLineEnd.size()};
    }
    record.line = lines_.front().number;
    record.name = stray_ ? std::string_view() : lines_.front().line.value;
    record.type = &headers_.type.inForce();
    record.airspaceClass = &headers_.airspaceClass.inForce();
    record.base = &headers_.base.inForce();
    record.tops = &headers_.tops.inForce();
    judge(record, bodyEnd);

    sink_.record(record);
    if (record.leftOut()) {
        ++leftOut_;
        for (std::size_t i = 0; i < bodyEnd; ++i)
            if (isNeutral(lines_[i].line.kind)) sink_.line(lines_[i]);
    } else {
        // What the record set is what the records after it carry on with.
        for (HeaderSlots* slots :
             {&headers_.type, &headers_.airspaceClass, &headers_.base, &headers_.tops})
            slots->carryOwn();
    }
    for (std::size_t i = bodyEnd; i < used_; ++i) sink_.line(lines_[i]);
    used_ = 0;
    arena_->clear();
}

void RecordReader::judge(Record& record, std::size_t bodyEnd) const {
    auto fault = [&record](RecordFaultKind kind, std::size_t line, std::string text) {
        record.faults.push_back({kind, line, std::move(text)});
    };
    if (stray_) {
        fault(RecordFaultKind::OutsideRecord, record.line,
              std::string(keywordOf(lines_.front().line.kind)) +
                  " line outside any record: no TITLE line before it");
        return;
    }
    // A value the record takes from before it, set by a line that could not be read; the
    // record's own lines are judged below, every one of them.
    for (const HeaderSlots* slots :
         {&headers_.type, &headers_.airspaceClass, &headers_.base, &headers_.tops}) {
        if (!slots->own().set() && !slots->carried().fault.empty())
            fault(RecordFaultKind::UnreadableLine, slots->carried().line, slots->carried().fault);
    }
    std::size_t points = 0, curves = 0;
    bool circle = false, mixed = false, arcWithoutStart = false;
    const Position* last = nullptr;
    const Position* first = nullptr;
    for (std::size_t i = 0; i < bodyEnd; ++i) {
        const NumberedLine& numbered = lines_[i];
        const Line& line = numbered.line;
        if (!line.readable()) {
            fault(RecordFaultKind::UnreadableLine, numbered.number, describeFault(line));
            // The record's shape is not judged past a line that does not read: an arc after
            // it may have its start there.
            if (isBoundary(line.kind)) break;
            continue;
        }
        if (!isBoundary(line.kind)) continue;
        const bool mixes = circle || (line.kind == LineKind::Circle && (points > 0 || curves > 0));
        if (mixes && !mixed) {
            mixed = true;
            fault(RecordFaultKind::CircleWithPoints, numbered.number,
                  "CIRCLE mixed with other boundary lines");
        }
        if (line.kind == LineKind::Circle) {
            circle = true;
        } else if (line.kind == LineKind::Point) {
            if (!last || !last->samePlace(line.point)) ++points;
            if (!first) first = &line.point;
            last = &line.point;
        } else {
            if (!last) {
                if (!arcWithoutStart)
                    fault(RecordFaultKind::ArcWithoutStart, numbered.number,
                          "arc before any POINT of the record");
                arcWithoutStart = true;
                continue;
            }
            // An arc adds its curve and its end point.
            if (!last->samePlace(line.end)) curves += 2;
            last = &line.end;
        }
    }
    if (circle || arcWithoutStart || !record.faults.empty()) return;
    // The ring closes by itself: a last point on the first is no vertex more.
    if (points > 1 && curves == 0 && first && last && first->samePlace(*last)) --points;
    if (points + curves == 0) {
        fault(RecordFaultKind::NoBoundary, record.line, "no boundary lines");
    } else if (points + curves < 3) {
        record.notes.push_back(
            {RecordFaultKind::TooFewPoints, record.line, "polygon of fewer than three points"});
    }
}

std::string faultInRecord(const RecordFault& fault, std::string_view recordName) {
    if (recordName.empty()) return fault.text;
    return fault.text + " in the record \"" + std::string(recordName) + "\"";
}

const Position* Record::firstPosition() const {
    for (const NumberedLine& numbered : lines) {
        const Line& line = numbered.line;
        if (line.kind == LineKind::Point && line.readable()) return &line.point;
        if ((line.kind == LineKind::Circle || isArc(line.kind)) &&
            (line.readable() || !line.centre.latitude.empty()))
            return &line.centre;
    }
    return nullptr;
}

}  // namespace kestrove::tnp
