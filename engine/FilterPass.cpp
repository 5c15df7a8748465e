#include "engine/FilterPass.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/KestroveError.h"
#include "base/TextUtil.h"
#include "engine/ScanProgress.h"
#include "model/OutputFormats.h"
#include "tnp/FilterTags.h"
#include "tnp/Keywords.h"
#include "tnp/PassView.h"

namespace kestrove {
namespace {

using tnp::kClassD;
using tnp::kClassDMade;
using tnp::kClassG;
using tnp::kClassGMade;
using tnp::kClassPrefix;
using tnp::kIncludeNo;
using tnp::kIncludeNoComment;
using tnp::kIncludeNoMade;
using tnp::kIncludePrefix;
using tnp::kIncludeYes;
using tnp::kTypeGlidingSite;
using tnp::kTypeOther;
using tnp::LineKind;
using tnp::LineStart;
using tnp::startOf;
constexpr std::string_view kHeadingMade = "# ";
constexpr std::string_view kCommentOnly = "#";
constexpr std::string_view kCommentMark = "#";
constexpr std::size_t kRestOfClassColumn = 9;
constexpr std::size_t kRestOfIncludeColumn = 12;

// The microlight, unlicensed and ILS choices, by their values in the options.
constexpr int kEnterAsD = 0;
constexpr int kEnterAsG = 1;
constexpr int kRemoveFromFile = 2;
constexpr int kUnlicensedOutside = 3;
constexpr int kFeatherAsATZ = 0;
constexpr int kFeatherAsG = 1;
constexpr int kATZKeep = 0, kATZLift = 1, kATZOutside = 2;

class FilterPass {
  public:
    FilterPass(const SelectionModel& model, LineSource& master, LineSink& sink, TagListener* tags,
               const ScanProgress* scan)
        : model_(model),
          options_(model.options),
          format_(outputFormatEntry(model.options.OutputFormat)),
          master_(master),
          sink_(sink),
          readSink_(dynamic_cast<tnp::ReadLineSink*>(&sink)),
          tags_(tags),
          scan_(scan) {}

    PassEnd run();

  private:
    void step();
    void applyLimitTag();
    void applyHeading();
    void applyWaveTag();
    void applyBoundaryTag();
    void applyRAATag();
    void applyLoAExcludeTag();
    void applyLoAIncludeTag();
    void applyGroupTag(Tag start, Tag end, bool& inGroup, bool keep);
    void applyIncludeState();
    void applyMicrolightStart();
    void applyMicrolightEnd();
    void applyUnlicensedAirfields();
    void applyClassGATZs();
    void applyFeather();
    void clearFeatherAsG();
    void applyFeatherClass();
    void applyGlidingSiteTags();
    void emitClubTypeAndClass();
    void followTypeLine();
    void blankHomeClass();
    void rememberClass();
    void emitPending();
    void emitPlain();
    void advance();

    void setPending(std::string_view text);
    void makePending(std::string_view start, std::string_view rest);
    WaveBoxChoice waveBoxAt(std::size_t index) const;
    bool loaAt(std::size_t index) const;
    bool raaAt(std::size_t index) const;
    bool isHomeClub(std::string_view name) const;
    bool writesTnp() const { return format_.Writer == OutputWriter::Tnp; }

    const SelectionModel& model_;
    const SelectionOptions& options_;
    const OutputFormatEntry& format_;
    LineSource& master_;
    LineSink& sink_;
    // The same sink when it takes the kind of a line, which the pass has read already.
    tnp::ReadLineSink* readSink_;
    TagListener* tags_;
    // The scan that lists the entries while the pass runs; none when the lists are whole.
    const ScanProgress* scan_;

    struct State {
        // The line last read, as the master file's reader holds it until the next advance.
        std::string_view current;
        LineKind currentKind = LineKind::Empty;
        Tag currentTag = Tag::None;
        LineStart currentStart;
        // A view of current, of a constant, of lastClass or of made, until a rule rewrites it.
        std::string_view pending;
        LineKind pendingKind = LineKind::Empty;
        LineStart pendingStart;
        std::string made, scratch;
        bool endOfFile = false;
        bool endLineRead = false;
        std::size_t waveIndex = 0, loaIndex = 0, raaIndex = 0;
        bool limitExcluded = false;
        bool excluded = false;
        bool inGasVents = false, inHIRTAs = false, inRadioMasts = false, inMATZs = false;
        bool inMicrolights = false;
        int unlicensedMode = kUnlicensedOutside;
        int atzMode = kATZOutside;
        bool inGlidingSites = false;
        bool featherAsATZ = false;
        bool featherAsG = false;
        bool homeFlag = false;
        std::string lastClass;
    } state_;
};

PassEnd FilterPass::run() {
    advance();
    while (!state_.endOfFile && !state_.endLineRead) {
        // A line no rule looks at, no tag and none of the beginnings the rules test (a POINT,
        // BASE or TOPS line, say: most of a master file), goes on as it is.
        if (state_.currentTag == Tag::None && state_.currentStart.plain) {
            emitPlain();
            advance();
            continue;
        }
        step();
    }
    if (state_.endOfFile) return PassEnd::EndOfFile;
    if (writesTnp()) sink_.emit(state_.current);
    return PassEnd::EndLine;
}

// The rules run in this order, each on current and pending as the rules before left them.
void FilterPass::step() {
    state_.pending = state_.current;
    state_.pendingKind = state_.currentKind;
    state_.pendingStart = state_.currentStart;
    // Every rule below asks for a tag or for one of the starts above, in current or in a
    // pending that is still current. A line that is no tag, no INCLUDE and no CLASS line
    // changes no state but a club's home flag: only the club, SeeYou and emission rules can
    // act on it, so only they run.
    if (state_.currentTag == Tag::None && !state_.currentStart.include &&
        !state_.currentStart.classLine) {
        if (state_.currentStart.title) emitClubTypeAndClass();
        if (state_.currentStart.type) followTypeLine();
        emitPending();
        advance();
        return;
    }
    // These act on a tag line only, or on the INCLUDE line a group tag covers: a CLASS line,
    // say, passes them by.
    if (state_.currentTag != Tag::None) {
        applyLimitTag();
        applyHeading();
        applyWaveTag();
        applyBoundaryTag();
        applyRAATag();
        applyLoAExcludeTag();
        applyLoAIncludeTag();
    }
    if (state_.currentTag != Tag::None || state_.pendingStart.includeYes) {
        applyGroupTag(Tag::GasVentsStart, Tag::GasVentsEnd, state_.inGasVents, options_.IncGVSs);
        applyGroupTag(Tag::HIRTAsStart, Tag::HIRTAsEnd, state_.inHIRTAs, options_.IncHIRTAs);
        applyGroupTag(Tag::RadioMastsStart, Tag::RadioMastsEnd, state_.inRadioMasts,
                      options_.IncRTMs);
        applyGroupTag(Tag::MATZsStart, Tag::MATZsEnd, state_.inMATZs, options_.IncMATZs);
    }
    applyIncludeState();
    applyMicrolightStart();
    applyMicrolightEnd();
    applyUnlicensedAirfields();
    applyClassGATZs();
    applyFeather();
    clearFeatherAsG();
    applyFeatherClass();
    applyGlidingSiteTags();
    emitClubTypeAndClass();
    followTypeLine();
    blankHomeClass();
    rememberClass();
    emitPending();
    advance();
}

void FilterPass::applyLimitTag() {
    if (state_.currentTag != Tag::Limit) return;
    std::string_view unreadable;
    std::optional<LimitValues> limit = readLimitFields(state_.current, unreadable);
    if (!limit)
        throw KestroveError(master_.path(), master_.lineNumber(), notAnIntegerMessage(unreadable));
    state_.limitExcluded = (options_.ExcludeAbove && limit->base >= LimitFields::kHighBase) ||
                           limit->north < southernLimit(options_) ||
                           limit->south >= northernLimit(options_) ||
                           limit->base == LimitFields::kAlwaysExcludedBase;
    bool off = state_.limitExcluded ||
               (state_.inMicrolights && options_.Microlight == kRemoveFromFile) ||
               (state_.inGlidingSites && options_.ExcludeGC);
    setPending(off ? kIncludeNo : kIncludeYes);
}

void FilterPass::applyHeading() {
    if (state_.currentTag == Tag::Heading)
        makePending(kHeadingMade, entryName(Tag::Heading, state_.current));
}

void FilterPass::applyWaveTag() {
    if (state_.currentTag != Tag::WaveBox) return;
    const WaveBoxChoice box = waveBoxAt(state_.waveIndex);
    setPending((box.enabled && !state_.limitExcluded) ? kIncludeYes : kIncludeNo);
    advance();
}

void FilterPass::applyBoundaryTag() {
    if (state_.currentTag != Tag::WaveBoundary) return;
    const WaveBoxChoice box = waveBoxAt(state_.waveIndex);
    // A comment line, not an INCLUDE line: the wave box's own state
    // carries on over its boundary slices.
    setPending((box.enabled && !box.boundaries) ? kIncludeNo : kIncludeNoComment);
    ++state_.waveIndex;
    advance();
}

void FilterPass::applyRAATag() {
    if (state_.currentTag != Tag::RAA) return;
    setPending((raaAt(state_.raaIndex) && !state_.limitExcluded) ? kIncludeYes : kIncludeNo);
    advance();
    ++state_.raaIndex;
}

void FilterPass::applyLoAExcludeTag() {
    if (state_.currentTag != Tag::LoAExclude) return;
    setPending((loaAt(state_.loaIndex) || state_.limitExcluded) ? kIncludeNo : kIncludeYes);
    advance();
}

void FilterPass::applyLoAIncludeTag() {
    if (state_.currentTag != Tag::LoAInclude) return;
    setPending((loaAt(state_.loaIndex) && !state_.limitExcluded) ? kIncludeYes : kIncludeNo);
    ++state_.loaIndex;
    advance();
}

void FilterPass::applyGroupTag(Tag start, Tag end, bool& inGroup, bool keep) {
    if (state_.currentTag == start) {
        inGroup = true;
        setPending(kCommentOnly);
    }
    if (state_.currentTag == end) {
        inGroup = false;
        setPending(kCommentOnly);
    }
    if (inGroup && !keep && state_.pendingStart.includeYes) setPending(kIncludeNo);
}

void FilterPass::applyIncludeState() {
    if (state_.pendingStart.includeYes) state_.excluded = false;
    if (state_.pendingStart.includeNo) state_.excluded = true;
}

void FilterPass::applyMicrolightStart() {
    if (state_.currentTag != Tag::MicrolightsStart) return;
    state_.inMicrolights = true;
    if (options_.Microlight == kRemoveFromFile) {
        setPending(kIncludeNo);
        state_.excluded = true;
        advance();
        return;
    }
    setPending(kIncludeYes);
    if (writesTnp()) sink_.emit(state_.pending);
    state_.excluded = false;
    setPending(options_.Microlight == kEnterAsD ? kClassD : kClassG);
    advance();
    advance();
}

void FilterPass::applyMicrolightEnd() {
    if (state_.currentTag == Tag::MicrolightsEnd) state_.inMicrolights = false;
}

void FilterPass::applyUnlicensedAirfields() {
    if (state_.currentTag == Tag::UnlicensedStart) {
        state_.unlicensedMode = options_.Unlicenced;
        setPending(kCommentOnly);
    }
    if (state_.currentTag == Tag::UnlicensedEnd) {
        state_.unlicensedMode = kUnlicensedOutside;
        setPending(kCommentOnly);
    }
    const int mode = state_.unlicensedMode;
    if ((mode == kEnterAsD || mode == kEnterAsG) && state_.currentStart.classLine) {
        makePending(mode == kEnterAsD ? kClassDMade : kClassGMade,
                    textFrom(state_.current, kRestOfClassColumn));
    } else if (mode == kRemoveFromFile && state_.pendingStart.include) {
        state_.excluded = true;
        makePending(kIncludeNoMade, textFrom(state_.pending, kRestOfIncludeColumn));
    }
}

void FilterPass::applyClassGATZs() {
    if (state_.currentTag == Tag::ATZsStart) {
        state_.atzMode = options_.ATZasD ? kATZLift : kATZKeep;
        setPending(kCommentOnly);
    }
    if (state_.currentTag == Tag::ATZsEnd) {
        state_.atzMode = kATZOutside;
        setPending(kCommentOnly);
    }
    if (state_.atzMode == kATZLift && state_.currentStart.classG && !state_.featherAsG)
        makePending(kClassDMade, textFrom(state_.current, kRestOfClassColumn));
}

void FilterPass::applyFeather() {
    if (state_.currentTag != Tag::Feathers) return;
    switch (options_.ILSMode) {
        case kFeatherAsATZ:
            advance();
            state_.featherAsATZ = true;
            setPending(kCommentOnly);
            break;
        case kFeatherAsG:
            advance();
            setPending(kCommentOnly);
            state_.featherAsG = true;
            break;
        default:
            // The feather's own INCLUDE line follows unchanged.
            setPending(kCommentOnly);
            break;
    }
}

void FilterPass::clearFeatherAsG() {
    if (state_.pendingStart.include) state_.featherAsG = false;
}

void FilterPass::applyFeatherClass() {
    if (state_.featherAsATZ && state_.currentStart.classLine) {
        setPending(state_.lastClass);
        state_.featherAsATZ = false;
    }
}

void FilterPass::applyGlidingSiteTags() {
    if (state_.currentTag == Tag::GlidingSitesStart) {
        state_.inGlidingSites = true;
        setPending(kCommentOnly);
    }
    if (state_.currentTag == Tag::GlidingSitesEnd) {
        state_.inGlidingSites = false;
        setPending(kCommentOnly);
        // Otherwise a home club that closes the block would blank the class of every
        // later Class G airspace in the file.
        state_.homeFlag = false;
    }
}

void FilterPass::emitClubTypeAndClass() {
    if (!state_.inGlidingSites || !state_.currentStart.title) return;
    state_.homeFlag = isHomeClub(textFrom(state_.current, tag::kClubNameColumn));
    if (format_.DropsSwitchedOff && state_.excluded) return;
    sink_.emit(state_.homeFlag ? kTypeOther : kTypeGlidingSite);
    sink_.emit(format_.BlanksHomeClass && state_.homeFlag ? kClassPrefix : kClassG);
}

void FilterPass::followTypeLine() {
    if (format_.BlanksHomeClass && state_.currentStart.type)
        state_.homeFlag = state_.currentStart.typeOther;
}

void FilterPass::blankHomeClass() {
    if (state_.homeFlag && state_.pendingStart.classG) setPending(kClassPrefix);
}

void FilterPass::rememberClass() {
    if (state_.pendingStart.classLine && state_.pending.data() != state_.lastClass.data())
        state_.lastClass.assign(state_.pending);
}

void FilterPass::emitPending() {
    if (state_.pending.empty()) return;
    if (format_.DropsSwitchedOff && state_.excluded) return;
    if (format_.Reduced) {
        if (state_.pendingStart.comment || state_.currentStart.include) return;
        // A rewritten class is lost here: the device gets the master's line as a comment.
        if (state_.currentStart.classLine) {
            sink_.emit({kCommentMark, state_.current});
            return;
        }
    }
    if (readSink_)
        readSink_->emitRead(state_.pending, state_.pendingKind);
    else
        sink_.emit(state_.pending);
}

// What emitPending does with a plain line, which no rule has made pending.
void FilterPass::emitPlain() {
    if (state_.current.empty() || (format_.DropsSwitchedOff && state_.excluded)) return;
    if (readSink_)
        readSink_->emitRead(state_.current, state_.currentKind);
    else
        sink_.emit(state_.current);
}

// Nothing after the END line is read, and the end of a file without one stays the end.
void FilterPass::advance() {
    if (state_.endOfFile || state_.endLineRead) return;
    if (!master_.next(state_.current)) {
        state_.current = {};
        state_.currentKind = LineKind::Empty;
        state_.currentTag = Tag::None;
        state_.currentStart = {};
        state_.endOfFile = true;
        return;
    }
    state_.currentKind = tnp::kindOf(state_.current);
    state_.currentStart = startOf(state_.current, state_.currentKind);
    state_.currentTag = Tag::None;
    // Most lines are no comment and no END line: nothing more is asked of them.
    if (state_.currentKind != LineKind::Comment && state_.currentKind != LineKind::End) return;
    state_.endLineRead = state_.currentKind == LineKind::End;
    state_.currentTag = filterTagOf(state_.current);
    if (state_.currentTag != Tag::None && tags_) tags_->tagLine(state_.currentTag, state_.current);
}

// The pieces may be views of what made holds: they are joined elsewhere first.
void FilterPass::makePending(std::string_view start, std::string_view rest) {
    state_.scratch.assign(start);
    state_.scratch.append(rest);
    state_.made.swap(state_.scratch);
    setPending(state_.made);
}

void FilterPass::setPending(std::string_view text) {
    state_.pending = text;
    state_.pendingKind = tnp::kindOf(text);
    state_.pendingStart = startOf(text, state_.pendingKind);
}

WaveBoxChoice FilterPass::waveBoxAt(std::size_t index) const {
    return scan_ ? scan_->waveBox(index) : waveBoxChoice(model_, index);
}

bool FilterPass::loaAt(std::size_t index) const {
    return scan_ ? scan_->loa(index) : loaChosen(model_, index);
}

bool FilterPass::raaAt(std::size_t index) const {
    return scan_ ? scan_->raa(index) : raaChosen(model_, index);
}

// Beside a scan, HomeClub is still the saved name, and the run's home club is the club of
// that name ignoring case or none: a club matches the one when it matches the other, so the
// scan is asked only whether there is such a club, and only at a club that matches.
bool FilterPass::isHomeClub(std::string_view name) const {
    const std::string& home = options_.HomeClub;
    // No home club chosen means none: an unnamed club must not become it.
    if (home.empty() || !equalsIgnoreCase(name, home)) return false;
    return !scan_ || scan_->homeClubListed();
}

}  // namespace

PassEnd RunFilterPass(const SelectionModel& model, LineSource& master, LineSink& sink,
                      TagListener* tags, const ScanProgress* scan) {
    return FilterPass(model, master, sink, tags, scan).run();
}

}  // namespace kestrove
