/*
 * Walks the master file once and judges its form line by line. checkMaster takes the first line as
 * the header, gives the lines up to END to MasterWalk::line and those after it to afterEnd, and
 * calls finish once at the end of the file. MasterWalk carries what a single line cannot show: the
 * lines a tag still waits for, the blocks left open, and counts of faults that are told once for
 * the whole file. Names are gathered on the way and compared after the walk, when all of them are
 * known.
 */
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "check/Checks.h"
#include "run/OutputName.h"
#include "tnp/FilterTags.h"
#include "tnp/Keywords.h"
#include "tnp/PassView.h"

namespace kestrove {
namespace {

constexpr std::string_view kHeaderMark = "*";
constexpr std::string_view kMasterExtension = ".sua";
// Only this much of a club's name is kept as the home club and compared.
constexpr std::size_t kComparedClubName = 99;

std::string named(Tag kind) {
    return "\"" + std::string(tagName(kind)) + "\"";
}

// True for text that is valid UTF-8; a Windows-1252 text with accents almost never is.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t follow = 0;
        // The lead byte says how many bytes must follow. 0x80 to 0xC1 and 0xF5 upwards cannot lead
        // and are refused below. An accented e in Windows-1252 is 0xE9, which asks for two more
        // bytes from 0x80 to 0xBF; a plain letter after it fails that.
        if (byte >= 0xC2 && byte <= 0xDF)
            follow = 1;
        else if (byte >= 0xE0 && byte <= 0xEF)
            follow = 2;
        else if (byte >= 0xF0 && byte <= 0xF4)
            follow = 3;
        else if (byte >= 0x80)
            return false;
        // The lead byte and its followers must all fit: with 2 bytes left, follow may be 1 at
        // most. This also keeps text[i + k] below inside the text.
        if (text.size() - i <= follow) return false;
        for (std::size_t k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += follow + 1;
    }
    return true;
}

std::string counted(std::size_t count, const char* thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

bool hasNonAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

class MasterWalk {
  public:
    MasterWalk(const std::filesystem::path& file, Findings& findings)
        : file_(file), findings_(findings) {}

    void header(std::string_view line);
    void line(std::string_view line, std::size_t number);
    void afterEnd(std::string_view line, std::size_t number);
    void finish(std::size_t lastLine, bool endSeen);

  private:
    void error(std::size_t line, std::string text) {
        findings_.error(file_, line, std::move(text));
    }
    void warning(std::size_t line, std::string text) {
        findings_.warning(file_, line, std::move(text));
    }

    void bytes(std::string_view line, std::size_t number);
    void expectedLine(std::string_view line, std::size_t number);
    void tag(Tag kind, std::string_view line, std::size_t number);
    void limit(std::string_view line, std::size_t number);
    void block(Tag kind, std::size_t number);
    void pair(bool fits, Tag opening, Tag closing, std::size_t number);
    void name(std::vector<NamedLine>& group, std::string_view name, std::size_t number,
              std::string_view kind);

    const std::filesystem::path& file_;
    Findings& findings_;

    // The lines a tag expects after it: its INCLUDE line, and for the microlight strips then
    // their CLASS line.
    enum class Expected { Include, Class };
    // A queue, the next line wanted at the front. While it holds anything, line() passes the text
    // to expectedLine instead of looking for a tag.
    std::vector<Expected> expected_;
    // This and tagLine_ only serve the messages: they name the last tag that went through tag() to
    // its end.
    Tag expectingFor_ = Tag::None;
    std::size_t tagLine_ = 0;

    TagPair waves_, loas_;
    // By tag: the line its block was opened on, 0 while it is not open.
    std::array<std::size_t, std::size(tag::kRows) + 1> openedAt_{};
    bool inGlidingSites_ = false;

    // Counts lines, not bytes, and keeps the first, so that finish tells one finding however many
    // lines are hit.
    std::size_t nulLines_ = 0, firstNulLine_ = 0;
    // Starts true and turns false at the first non-ASCII line that is not valid UTF-8, so it means
    // something only once firstNonAsciiLine_ is set.
    bool utf8_ = true;
    std::size_t firstNonAsciiLine_ = 0;
    std::size_t linesAfterEnd_ = 0, firstLineAfterEnd_ = 0;

  public:
    std::vector<NamedLine> waveBoxes, loas, raas, clubs;
};

void MasterWalk::header(std::string_view line) {
    bytes(line, 1);
    if (!line.starts_with(kHeaderMark))
        error(1, "the header does not begin with \"*\" and the name of the output file");
    const std::string_view name = textFrom(line, 2);
    if (!name.ends_with(kMasterExtension))
        error(1, "the name the header proposes does not end in \".sua\"");
    if (std::optional<std::string> fault = proposedFileNameFault(proposedFileName(name)))
        error(1, *fault);
}

void MasterWalk::line(std::string_view text, std::size_t number) {
    bytes(text, number);
    if (!expected_.empty()) {
        expectedLine(text, number);
        return;
    }
    // Known tags are looked for first, then lines that merely carry the tag mark. A title is taken
    // as a club's name only between the start and end tags of the gliding sites, and a name of
    // exactly 99 characters draws no warning.
    const Tag kind = filterTagOf(text);
    if (kind != Tag::None) {
        tag(kind, text, number);
    } else if (beginsWith(text, tag::kMark)) {
        warning(number, "not a filter tag the program knows: it is passed on as a comment");
    } else if (inGlidingSites_ && tnp::startOf(text).title) {
        const std::string_view club = text.substr(tnp::kTitlePrefix.size());
        name(clubs, club, number, "gliding club");
        if (club.size() > kComparedClubName)
            warning(number,
                    "the club's name is longer than the 99 characters that are compared, "
                    "so it can never be the home club");
    }
}

// Each line after a tag that expects lines is the expected one, or the tag's block is off.
void MasterWalk::expectedLine(std::string_view text, std::size_t number) {
    const Expected wanted = expected_.front();
    expected_.erase(expected_.begin());
    const tnp::LineStart start = tnp::startOf(text);
    if (wanted == Expected::Include ? start.include : start.classLine) return;
    const std::string what = wanted == Expected::Include ? "INCLUDE" : "CLASS";
    error(number, "the " + named(expectingFor_) + " tag on line " + std::to_string(tagLine_) +
                      " needs its " + what + " line here; the filter takes this line for it");
    expected_.clear();
    // The line the tag swallows may still be a tag of its own: judge it as one too.
    line(text, number);
}

void MasterWalk::tag(Tag kind, std::string_view text, std::size_t number) {
    const TagRow& row = tagRow(kind);
    switch (kind) {
        case Tag::Limit:
            // Leaves at once, so a LIMIT line opens no block, waits for no lines and does not
            // become the tag that later messages name.
            limit(text, number);
            return;
        case Tag::WaveBox:
            pair(waves_.opening(), Tag::WaveBox, Tag::WaveBoundary, number);
            // The name is gathered even when the pairing is off, so that it is still compared with
            // the others.
            name(waveBoxes, entryName(kind, text), number, row.Noun);
            break;
        case Tag::WaveBoundary:
            pair(waves_.closing(), Tag::WaveBox, Tag::WaveBoundary, number);
            break;
        case Tag::LoAExclude:
            pair(loas_.opening(), Tag::LoAExclude, Tag::LoAInclude, number);
            name(loas, entryName(kind, text), number, row.Noun);
            break;
        case Tag::LoAInclude:
            pair(loas_.closing(), Tag::LoAExclude, Tag::LoAInclude, number);
            break;
        case Tag::RAA:
            name(raas, entryName(kind, text), number, row.Noun);
            break;
        case Tag::GlidingSitesStart:
        case Tag::GlidingSitesEnd:
            inGlidingSites_ = kind == Tag::GlidingSitesStart;
            break;
        default:
            break;
    }
    if (row.Role == TagRole::BlockStart || row.Role == TagRole::BlockEnd) block(kind, number);
    expected_.clear();
    // INCLUDE goes in before CLASS because expectedLine takes from the front, and that is the
    // order in which the lines must stand.
    if (row.Owns != OwnedLines::None) expected_.push_back(Expected::Include);
    if (row.Owns == OwnedLines::IncludeAndClass) expected_.push_back(Expected::Class);
    expectingFor_ = kind;
    tagLine_ = number;
}

void MasterWalk::limit(std::string_view text, std::size_t number) {
    // Columns count from 1, so a line of exactly kSouthLast characters is long enough. A short
    // line is still read below and may get a second finding for a field that is no integer.
    if (text.size() < LimitFields::kSouthLast)
        error(number, "the LIMIT line ends at column " + std::to_string(text.size()) +
                          "; its fields reach column " + std::to_string(LimitFields::kSouthLast));
    std::string_view unreadable;
    if (!readLimitFields(text, unreadable)) error(number, notAnIntegerMessage(unreadable));
}

void MasterWalk::block(Tag kind, std::size_t number) {
    const TagRow& row = tagRow(kind);
    const bool start = row.Role == TagRole::BlockStart;
    const Tag opening = start ? kind : row.Pair;
    const std::string noun(tagRow(opening).Noun);
    // Start and end tags share the slot of the start tag; the end tag finds it through its row's
    // Pair.
    std::size_t& openedAt = openedAt_[static_cast<std::size_t>(opening)];
    if (start) {
        if (openedAt != 0)
            error(number, "a " + noun + " block is opened again; it was opened on line " +
                              std::to_string(openedAt) + " and not closed");
        openedAt = number;
    } else {
        if (openedAt == 0) error(number, "a " + noun + " block is closed without being opened");
        // Emptied even after an error, so a further end tag without a start is told again.
        openedAt = 0;
    }
}

void MasterWalk::pair(bool fits, Tag opening, Tag closing, std::size_t number) {
    if (!fits)
        error(number, "every " + named(opening) + " tag needs one " + named(closing) +
                          " tag before the next; the choices after this line go to the wrong "
                          "entries");
}

void MasterWalk::name(std::vector<NamedLine>& group, std::string_view text, std::size_t number,
                      std::string_view kind) {
    if (text.empty()) error(number, "the " + std::string(kind) + " has no name");
    // An empty name is stored as well, but checkGroupNames passes over it, so two nameless entries
    // are not told as alike.
    group.push_back({std::string(text), number});
}

void MasterWalk::bytes(std::string_view text, std::size_t number) {
    // The count goes up only when a NUL is found, as the right side of && is not reached
    // otherwise.
    if (text.find('\0') != std::string_view::npos && nulLines_++ == 0) firstNulLine_ = number;
    if (hasNonAscii(text)) {
        if (firstNonAsciiLine_ == 0) firstNonAsciiLine_ = number;
        utf8_ = utf8_ && validUtf8(text);
    }
}

// Lines of nothing but spaces and tabs are allowed after END. The others are only counted: bytes
// is not called for them, so NUL bytes there do not show in the finding about damage.
void MasterWalk::afterEnd(std::string_view text, std::size_t number) {
    bool blank = text.find_first_not_of(" \t") == std::string_view::npos;
    if (!blank && linesAfterEnd_++ == 0) firstLineAfterEnd_ = number;
}

void MasterWalk::finish(std::size_t lastLine, bool endSeen) {
    // The END line is not given to line(), so a tag standing right before it still has its lines
    // waiting here.
    if (!expected_.empty())
        error(lastLine, "the " + named(expectingFor_) + " tag on line " + std::to_string(tagLine_) +
                            " has no INCLUDE line before the end");
    // Only the slots of start tags are ever filled, so the rows of end tags stay silent. Open
    // blocks are told in the order of the table, not of the file.
    for (const TagRow& row : tag::kRows) {
        const std::size_t openedAt = openedAt_[static_cast<std::size_t>(row.Kind)];
        if (openedAt != 0)
            error(openedAt, "the " + std::string(row.Noun) + " block opened here is never closed");
    }
    if (!endSeen)
        error(lastLine,
              "the file has no END line: it may have been cut short, and no output is "
              "written from it");
    if (linesAfterEnd_ > 0)
        error(firstLineAfterEnd_,
              counted(linesAfterEnd_, "line") + " after the END line, from here on, never read");
    if (nulLines_ > 0)
        error(firstNulLine_,
              counted(nulLines_, "line") + " with NUL bytes, the first here: the file is damaged");
    // One line that is not valid UTF-8 is enough to keep this warning back for the whole file.
    if (firstNonAsciiLine_ != 0 && utf8_)
        warning(firstNonAsciiLine_,
                "the file is UTF-8 text, but it is read as Windows-1252: names with accents show "
                "garbled and saved choices with them do not match");
}

}  // namespace

void checkMaster(const std::filesystem::path& file, Findings& findings) {
    TextReader reader(file);
    MasterWalk walk(file, findings);
    std::string_view text;
    if (!reader.next(text)) {
        findings.error(file, 0, "the file is empty");
        return;
    }
    walk.header(text);
    bool endSeen = false;
    std::size_t last = 1;
    while (reader.next(text)) {
        last = reader.lineNumber();
        // Asked before isEndLine, so a second END line counts as text after the end.
        if (endSeen) {
            walk.afterEnd(text, last);
        } else if (tnp::isEndLine(text)) {
            endSeen = true;
        } else {
            walk.line(text, last);
        }
    }
    walk.finish(last, endSeen);
    // The first three groups are compared by prefix too: "Alpha" and "Alpha North" clash as wave
    // boxes, but as gliding clubs they do not.
    checkGroupNames(file, walk.waveBoxes, tagRow(Tag::WaveBox).Noun, true, findings);
    checkGroupNames(file, walk.loas, tagRow(Tag::LoAExclude).Noun, true, findings);
    checkGroupNames(file, walk.raas, tagRow(Tag::RAA).Noun, true, findings);
    checkGroupNames(file, walk.clubs, "gliding club", false, findings);
}

}  // namespace kestrove
