#include "engine/Messages.h"

namespace kestrove {
namespace {

std::string outOfStep(const std::string& file, std::size_t line, const char* first,
                      const char* second, const char* kind) {
    return file + ", line " + std::to_string(line) + ": every \"" + first +
           "\" tag needs one \"" + second + "\" tag before the next.\rThe " + kind +
           " after this line may not get the choices shown for them;\r"
           "tags without an entry are treated as not selected.";
}

}  // namespace

std::string noEndLineMessage(const std::string& file) {
    return file + " has no END line: it was read to its end.";
}

std::string waveTagsOutOfStepMessage(const std::string& file, std::size_t line) {
    return outOfStep(file, line, "#FILTERTAG WAVE", "#FILTERTAG WAVEB", "wave boxes");
}

std::string loaTagsOutOfStepMessage(const std::string& file, std::size_t line) {
    return outOfStep(file, line, "#FILTERTAG LOAE", "#FILTERTAG LOAI", "Letters of Agreement");
}

}  // namespace kestrove
