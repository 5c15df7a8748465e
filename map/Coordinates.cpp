/*
 * Reads positions into signed decimal degrees and radii into nautical miles, giving nothing when
 * any part fails. openAirPosition takes the latitude and then the longitude from one view, which
 * openAirAngle shortens as it reads, so the second angle starts where the first stopped.
 */
#include "map/Coordinates.h"

#include "tnp/LineReader.h"

namespace kestrove {
namespace {

constexpr int kMinutesPerDegree = 60;
constexpr int kLargestLatitude = 90;
constexpr int kLargestLongitude = 180;
// Degrees have at most three digits, minutes and seconds two.
constexpr std::size_t kMostDigits = 3;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length is checked before the sum, so the value stays below 1000 and cannot overflow. Leading
// zeros count as digits: "001" gives 1, "0001" gives nothing.
std::optional<int> digits(std::string_view text) {
    if (text.empty() || text.size() > kMostDigits) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Degrees, minutes and seconds with the hemisphere's sign; nothing when a part is out of
// range. negative is the letter of the southern or western hemisphere.
std::optional<double> angle(int degrees, int minutes, int seconds, char hemisphere, char positive,
                            char negative, int largest) {
    if (hemisphere != positive && hemisphere != negative) return std::nullopt;
    if (minutes >= kMinutesPerDegree || seconds >= kMinutesPerDegree) return std::nullopt;
    // 51:30:00 gives 51 + 0.5 + 0 = 51.5, and 1:15:00 W gives -1.25.
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    // Checked on the whole sum, not on the degrees alone: 90:00:00 is accepted, 90:00:01 is not.
    if (value > largest) return std::nullopt;
    return hemisphere == negative ? -value : value;
}

void skipBlanks(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// "51:30:00 N" from the front of text, which moves past it.
std::optional<double> openAirAngle(std::string_view& text, char positive, char negative,
                                   int largest) {
    skipBlanks(text);
    // Seconds that are not written stay zero.
    int parts[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        std::size_t length = 0;
        while (length < text.size() && isDigit(text[length])) ++length;
        // An empty run of digits gives nothing, so "51::30" and a colon with no digits after it,
        // as in "51:30: N", are refused.
        const std::optional<int> part = digits(text.substr(0, length));
        if (!part) return std::nullopt;
        parts[count++] = *part;
        text.remove_prefix(length);
        if (text.empty() || text.front() != ':') break;
        text.remove_prefix(1);
    }
    // Degrees without minutes are not a position.
    if (count < 2) return std::nullopt;
    skipBlanks(text);
    if (text.empty()) return std::nullopt;
    const char hemisphere = text.front();
    text.remove_prefix(1);
    return angle(parts[0], parts[1], parts[2], hemisphere, positive, negative, largest);
}

}  // namespace

std::optional<LatLon> openAirPosition(std::string_view text) {
    const std::optional<double> phi = openAirAngle(text, 'N', 'S', kLargestLatitude);
    if (!phi) return std::nullopt;
    // This must come after the latitude has been read, as it goes on from what is left of text.
    // Whatever remains after the longitude, blanks apart, makes the whole position invalid.
    const std::optional<double> lambda = openAirAngle(text, 'E', 'W', kLargestLongitude);
    skipBlanks(text);
    if (!lambda || !text.empty()) return std::nullopt;
    return LatLon{*phi, *lambda};
}

std::optional<double> radiusNauticalMiles(std::string_view text) {
    skipBlanks(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    double value = 0;
    if (!tnp::readRadius(text, value)) return std::nullopt;
    return value;
}

}  // namespace kestrove
