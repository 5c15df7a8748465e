/*
 * Builds the message texts for a master file without an END line and for paired tags that are out
 * of step, the latter through one shared helper.
 */
#include "engine/Messages.h"

#include "tnp/FilterTags.h"

namespace kestrove {
namespace {

std::string outOfStep(const std::string& file, std::size_t line, Tag first, Tag second,
                      const char* kind) {
    return file + ", line " + std::to_string(line) + ": every \"" + std::string(tagName(first)) +
           "\" tag needs one \"" + std::string(tagName(second)) + "\" tag before the next.\rThe " +
           kind +
           " after this line may not get the choices shown for them;\r"
           "tags without an entry are treated as not selected.";
}

}  // namespace

std::string noEndLineMessage(const std::string& file) {
    return file + " has no END line: it was read to its end.";
}

std::string waveTagsOutOfStepMessage(const std::string& file, std::size_t line) {
    // The filter pass moves to the next wave box only at the WAVEB tag, so after a missing one two
    // boxes would share a choice.
    return outOfStep(file, line, Tag::WaveBox, Tag::WaveBoundary, "wave boxes");
}

std::string loaTagsOutOfStepMessage(const std::string& file, std::size_t line) {
    return outOfStep(file, line, Tag::LoAExclude, Tag::LoAInclude, "Letters of Agreement");
}

}  // namespace kestrove
