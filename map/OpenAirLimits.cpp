/*
 * Reads a limit by trying the two fixed words, then the flight level prefix, then the two
 * suffixes, and handing the rest to a strict number parser.
 */
#include "map/OpenAirLimits.h"

#include <charconv>

#include "model/OpenAirRecords.h"

namespace kestrove {
namespace {

using namespace openair;

// A whole number that is all of text, as the writer writes it: digits only.
std::optional<int> number(std::string_view text) {
    // from_chars alone would take a leading minus sign, and would stop quietly at the first
    // character that is no digit.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large for an int, which ends here as no value.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<tnp::Height> withValue(std::string_view digits, tnp::HeightReference reference) {
    const std::optional<int> value = number(digits);
    if (!value) return std::nullopt;
    return tnp::Height{reference, *value};
}

}  // namespace

std::optional<tnp::Height> openAirLimit(std::string_view text) {
    if (text == kSurfaceLimit) return tnp::Height{tnp::HeightReference::Surface, 0};
    if (text == kUnlimitedLimit) return tnp::Height{tnp::HeightReference::Unlimited, 0};
    if (text.starts_with(kFlightLevelLimit))
        return withValue(text.substr(kFlightLevelLimit.size()), tnp::HeightReference::FlightLevel);
    // What stands before the suffix must be digits only; a blank or a sign left there makes the
    // whole limit unreadable.
    if (text.ends_with(kAboveSeaLevelLimit))
        return withValue(text.substr(0, text.size() - kAboveSeaLevelLimit.size()),
                         tnp::HeightReference::MeanSeaLevel);
    if (text.ends_with(kAboveGroundLimit))
        return withValue(text.substr(0, text.size() - kAboveGroundLimit.size()),
                         tnp::HeightReference::Ground);
    return std::nullopt;
}

}  // namespace kestrove
