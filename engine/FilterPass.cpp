#include "engine/FilterPass.h"

#include "engine/FilterTags.h"
#include "engine/KestroveError.h"
#include "engine/TextUtil.h"

namespace kestrove {
namespace {

constexpr const char* kIncludeYes = "INCLUDE=YES";
constexpr const char* kIncludeNo = "INCLUDE=NO";
constexpr const char* kIncludePrefix = "INCLUDE=";
constexpr const char* kClassPrefix = "CLASS=";
constexpr const char* kClassG = "CLASS=G";
constexpr const char* kClassD = "CLASS=D";
constexpr const char* kCommentOnly = "#";

// A tag beyond its list is treated as a group nobody has chosen yet.
const WaveBoxEntry kUnlistedWaveBox{};
const LoAEntry kUnlistedLoA{};
const RAAEntry kUnlistedRAA{};

}  // namespace

void RunFilterPass(const SelectionModel& model, TextReader& master, LineSink& sink) {
    FilterPass(model, master, sink).run();
}

FilterPass::FilterPass(const SelectionModel& model, TextReader& master, LineSink& sink)
    : model_(model),
      options_(model.options),
      master_(master),
      sink_(sink),
      format_(model.options.OutputFormat) {}

void FilterPass::run() {
    advance();
    while (!state_.endOfFile && !equalsIgnoreCase(state_.current, kEndLine)) step();
    if (isTnpFormat() && !state_.endOfFile) sink_.emit(state_.current);
}

// The rules run in this order, each on current and pending as the rules before left them.
void FilterPass::step() {
    state_.pending = state_.current;
    applyLimitTag();
    applyHeading();
    applyWaveTag();
    applyBoundaryTag();
    applyRAATag();
    applyLoAExcludeTag();
    applyLoAIncludeTag();
    applyGroupTag(tag::GasVentsStart, tag::GasVentsEnd, state_.inGasVents, options_.IncGVSs);
    applyGroupTag(tag::HIRTAsStart, tag::HIRTAsEnd, state_.inHIRTAs, options_.IncHIRTAs);
    applyGroupTag(tag::RadioMastsStart, tag::RadioMastsEnd, state_.inRadioMasts,
                  options_.IncRTMs);
    applyGroupTag(tag::MATZsStart, tag::MATZsEnd, state_.inMATZs, options_.IncMATZs);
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
    if (!beginsWith(state_.current, tag::Limit)) return;
    int base = readLimitField(LimitFields::BaseFirst, LimitFields::BaseLast);
    int north = readLimitField(LimitFields::NorthFirst, LimitFields::NorthLast);
    int south = readLimitField(LimitFields::SouthFirst, LimitFields::SouthLast);
    if (columns(state_.current, LimitFields::NorthHemisphere, LimitFields::NorthHemisphere) == "S")
        north = -north;
    if (columns(state_.current, LimitFields::SouthHemisphere, LimitFields::SouthHemisphere) == "S")
        south = -south;
    state_.limitExcluded = (options_.ExcludeAbove && base >= LimitFields::HighBase) ||
                           north < southernLimit(options_) || south >= northernLimit(options_) ||
                           base == LimitFields::AlwaysExcludedBase;
    bool off = state_.limitExcluded || (state_.inMicrolights && options_.Microlight == 2) ||
               (state_.inGlidingSites && options_.ExcludeGC);
    state_.pending = off ? kIncludeNo : kIncludeYes;
}

int FilterPass::readLimitField(std::size_t first, std::size_t last) {
    std::string_view text = columns(state_.current, first, last);
    int value = 0;
    if (!parseInteger(text, value))
        throw KestroveError(master_.path(), master_.lineNumber(), notAnIntegerMessage(text));
    return value;
}

void FilterPass::applyHeading() {
    if (beginsWith(state_.current, tag::Heading))
        state_.pending = "# " + std::string(textFrom(state_.current, tag::HeadingColumn));
}

void FilterPass::applyWaveTag() {
    if (!beginsWith(state_.current, tag::WaveBox)) return;
    const WaveBoxEntry& box = waveBoxAt(state_.waveIndex);
    state_.pending = (box.Enabled && !state_.limitExcluded) ? kIncludeYes : kIncludeNo;
    advance();
}

void FilterPass::applyBoundaryTag() {
    if (!beginsWith(state_.current, tag::WaveBoundary)) return;
    const WaveBoxEntry& box = waveBoxAt(state_.waveIndex);
    // A comment line, not an INCLUDE line: the wave box's own state
    // carries on over its boundary slices.
    state_.pending = (box.Enabled && !box.Boundaries) ? kIncludeNo : "#INCLUDE=NO";
    ++state_.waveIndex;
    advance();
}

void FilterPass::applyRAATag() {
    if (!beginsWith(state_.current, tag::RAA)) return;
    const RAAEntry& area = raaAt(state_.raaIndex);
    state_.pending = (area.Enabled && !state_.limitExcluded) ? kIncludeYes : kIncludeNo;
    advance();
    ++state_.raaIndex;
}

void FilterPass::applyLoAExcludeTag() {
    if (!beginsWith(state_.current, tag::LoAExclude)) return;
    const LoAEntry& loa = loaAt(state_.loaIndex);
    state_.pending = (loa.Enabled || state_.limitExcluded) ? kIncludeNo : kIncludeYes;
    advance();
}

void FilterPass::applyLoAIncludeTag() {
    if (!beginsWith(state_.current, tag::LoAInclude)) return;
    const LoAEntry& loa = loaAt(state_.loaIndex);
    state_.pending = (loa.Enabled && !state_.limitExcluded) ? kIncludeYes : kIncludeNo;
    ++state_.loaIndex;
    advance();
}

void FilterPass::applyGroupTag(const char* start, const char* end, bool& inGroup, bool keep) {
    if (beginsWith(state_.current, start)) {
        inGroup = true;
        state_.pending = kCommentOnly;
    }
    if (beginsWith(state_.current, end)) {
        inGroup = false;
        state_.pending = kCommentOnly;
    }
    if (inGroup && !keep && beginsWith(state_.pending, kIncludeYes)) state_.pending = kIncludeNo;
}

void FilterPass::applyIncludeState() {
    if (beginsWith(state_.pending, kIncludeYes)) state_.excluded = false;
    if (beginsWith(state_.pending, kIncludeNo)) state_.excluded = true;
}

void FilterPass::applyMicrolightStart() {
    if (!beginsWith(state_.current, tag::MicrolightsStart)) return;
    state_.inMicrolights = true;
    if (options_.Microlight == 2) {
        state_.pending = kIncludeNo;
        state_.excluded = true;
        advance();
        return;
    }
    state_.pending = kIncludeYes;
    if (isTnpFormat()) sink_.emit(state_.pending);
    state_.excluded = false;
    state_.pending = options_.Microlight == 0 ? kClassD : kClassG;
    advance();
    advance();
}

void FilterPass::applyMicrolightEnd() {
    if (beginsWith(state_.current, tag::MicrolightsEnd)) state_.inMicrolights = false;
}

void FilterPass::applyUnlicensedAirfields() {
    if (beginsWith(state_.current, tag::UnlicensedStart)) {
        state_.unlicensedMode = options_.Unlicenced;
        state_.pending = kCommentOnly;
    }
    if (beginsWith(state_.current, tag::UnlicensedEnd)) {
        state_.unlicensedMode = 3;
        state_.pending = kCommentOnly;
    }
    switch (state_.unlicensedMode) {
        case 0:
        case 1:
            if (beginsWith(state_.current, kClassPrefix))
                state_.pending = std::string(state_.unlicensedMode == 0 ? "CLASS=D " : "CLASS=G ") +
                                 std::string(textFrom(state_.current, 9));
            break;
        case 2:
            if (beginsWith(state_.pending, kIncludePrefix)) {
                state_.excluded = true;
                state_.pending = "INCLUDE=NO " + std::string(textFrom(state_.pending, 12));
            }
            break;
        default:
            break;
    }
}

void FilterPass::applyClassGATZs() {
    if (beginsWith(state_.current, tag::ATZsStart)) {
        state_.atzMode = options_.ATZasD ? 1 : 0;
        state_.pending = kCommentOnly;
    }
    if (beginsWith(state_.current, tag::ATZsEnd)) {
        state_.atzMode = 2;
        state_.pending = kCommentOnly;
    }
    if (state_.atzMode == 1 && beginsWith(state_.current, kClassG) && !state_.featherAsG)
        state_.pending = "CLASS=D " + std::string(textFrom(state_.current, 9));
}

void FilterPass::applyFeather() {
    if (!beginsWith(state_.current, tag::Feathers)) return;
    switch (options_.ILSMode) {
        case 0:
            advance();
            state_.featherAsATZ = true;
            state_.pending = kCommentOnly;
            break;
        case 1:
            advance();
            state_.pending = kCommentOnly;
            state_.featherAsG = true;
            break;
        default:
            // The feather's own INCLUDE line follows unchanged.
            state_.pending = kCommentOnly;
            break;
    }
}

void FilterPass::clearFeatherAsG() {
    if (beginsWith(state_.pending, kIncludePrefix)) state_.featherAsG = false;
}

void FilterPass::applyFeatherClass() {
    if (state_.featherAsATZ && beginsWith(state_.current, kClassPrefix)) {
        state_.pending = state_.lastClass;
        state_.featherAsATZ = false;
    }
}

void FilterPass::applyGlidingSiteTags() {
    if (beginsWith(state_.current, tag::GlidingSitesStart)) {
        state_.inGlidingSites = true;
        state_.pending = kCommentOnly;
    }
    if (beginsWith(state_.current, tag::GlidingSitesEnd)) {
        state_.inGlidingSites = false;
        state_.pending = kCommentOnly;
        // Otherwise a home club that closes the block would blank the class of every
        // later Class G airspace in the file.
        state_.homeFlag = false;
    }
}

void FilterPass::emitClubTypeAndClass() {
    if (!state_.inGlidingSites || !beginsWith(state_.current, kTitlePrefix)) return;
    const std::string& home = options_.HomeClub;
    // No home club chosen means none: an unnamed club must not become it.
    state_.homeFlag =
        !home.empty() && equalsIgnoreCase(textFrom(state_.current, tag::ClubNameColumn), home);
    const char* typeLine = state_.homeFlag ? "TYPE=OTHER" : "TYPE=GSEC";
    if (format_ == 1 || !isTnpFormat()) {
        if (state_.excluded) return;
    }
    sink_.emit(typeLine);
    sink_.emit(format_ == 2 && state_.homeFlag ? kClassPrefix : kClassG);
}

void FilterPass::followTypeLine() {
    if (format_ == 2 && beginsWith(state_.current, "TYPE"))
        state_.homeFlag = beginsWith(state_.current, "TYPE=OTHER");
}

void FilterPass::blankHomeClass() {
    if (state_.homeFlag && beginsWith(state_.pending, kClassG)) state_.pending = kClassPrefix;
}

void FilterPass::rememberClass() {
    if (beginsWith(state_.pending, kClassPrefix)) state_.lastClass = state_.pending;
}

void FilterPass::emitPending() {
    if (state_.pending.empty()) return;
    switch (format_) {
        case 1:
            if (state_.excluded || beginsWith(state_.pending, kCommentOnly) ||
                beginsWith(state_.current, kIncludePrefix))
                return;
            // A rewritten class is lost here: the device gets the master's line as a comment.
            if (beginsWith(state_.current, kClassPrefix)) state_.pending = "#" + state_.current;
            sink_.emit(state_.pending);
            break;
        case 3:
        case 4:
            if (!state_.excluded) sink_.emit(state_.pending);
            break;
        default:
            sink_.emit(state_.pending);
            break;
    }
}

// Nothing after the END line is read, and the end of a file without one stays the end.
void FilterPass::advance() {
    if (state_.endOfFile || state_.endLineRead) return;
    if (!master_.readLine(state_.current)) {
        state_.current.clear();
        state_.endOfFile = true;
        return;
    }
    state_.endLineRead = equalsIgnoreCase(state_.current, kEndLine);
}

const WaveBoxEntry& FilterPass::waveBoxAt(std::size_t index) const {
    return index < model_.waveBoxes.size() ? model_.waveBoxes[index] : kUnlistedWaveBox;
}

const LoAEntry& FilterPass::loaAt(std::size_t index) const {
    return index < model_.loas.size() ? model_.loas[index] : kUnlistedLoA;
}

const RAAEntry& FilterPass::raaAt(std::size_t index) const {
    return index < model_.raas.size() ? model_.raas[index] : kUnlistedRAA;
}

}  // namespace kestrove
