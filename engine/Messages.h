// The core's own findings about a master file, shown once after the scan that finds them.
#pragma once

#include <cstddef>
#include <string>

namespace kestrove {

// "<file> has no END line: it was read to its end."
std::string noEndLineMessage(const std::string& file);
// The first place where a wave box or LoA tag has no partner in its pair.
std::string waveTagsOutOfStepMessage(const std::string& file, std::size_t line);
std::string loaTagsOutOfStepMessage(const std::string& file, std::size_t line);

}  // namespace kestrove
