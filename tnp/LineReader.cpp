#include "tnp/LineReader.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace kestrove::tnp {
namespace {

constexpr int kLargestLatitude = 90 * 3600;
constexpr int kLargestLongitude = 180 * 3600;
// Six digits reach beyond any airspace; more could not be a height.
constexpr std::size_t kMostHeightDigits = 6;
// The master's own layout of a POINT line: POINT=N513000 W0010000.
constexpr std::size_t kPointLineLength = 22;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void skipBlanks(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    text.remove_prefix(i);
}

std::string_view trimmed(std::string_view text) {
    skipBlanks(text);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The characters up to the next blank, or "=" when stopAtEquals; text moves past them.
std::string_view takeWord(std::string_view& text, bool stopAtEquals) {
    std::size_t i = 0;
    while (i < text.size() && !isBlank(text[i]) && !(stopAtEquals && text[i] == '=')) ++i;
    std::string_view word = text.substr(0, i);
    text.remove_prefix(i);
    return word;
}

bool digits(std::string_view text, std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!isDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The value of a digit; above 9 for any other byte.
unsigned digitValue(char c) {
    return static_cast<unsigned char>(c) - unsigned{'0'};
}

// Hemisphere letter, then degrees of degreeDigits digits (2 or 3), minutes and seconds.
[[maybe_unused]] bool readAngleByBytes(std::string_view field, std::size_t degreeDigits,
                                       char positive, char negative, int largest,
                                       std::int32_t& seconds) {
    if (field.size() != 1 + degreeDigits + 4) return false;
    const char hemisphere = field[0];
    if (hemisphere != positive && hemisphere != negative) return false;
    const char* d = field.data() + 1;
    const unsigned hundreds = degreeDigits == 3 ? digitValue(*d++) : 0;
    const unsigned d1 = digitValue(d[0]), d2 = digitValue(d[1]), m1 = digitValue(d[2]),
                   m2 = digitValue(d[3]), s1 = digitValue(d[4]), s2 = digitValue(d[5]);
    if ((hundreds > 9) | (d1 > 9) | (d2 > 9) | (m1 > 5) | (m2 > 9) | (s1 > 5) | (s2 > 9))
        return false;
    const int value =
        static_cast<int>(((hundreds * 100 + d1 * 10 + d2) * 60 + m1 * 10 + m2) * 60 + s1 * 10 + s2);
    if (value > largest) return false;
    seconds = hemisphere == negative ? -value : value;
    return true;
}

// Eight digits of an angle in a little-endian word, the degrees led by zeros, as seconds of
// arc: tested and paired in the word at once, for every position of a master file passes here.
// False unless each is a digit, minutes and seconds below 60, the whole at most largest.
inline bool secondsOfDigits(std::uint64_t word, int largest, std::int32_t& seconds) {
    if ((((word & 0xF0F0F0F0F0F0F0F0u) |
          (((word + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) != 0x3333333333333333u))
        return false;
    // Each pair of digits as one number, in the even bytes: 0d|dd|mm|ss.
    const std::uint64_t pairs = ((word & 0x0F0F0F0F0F0F0F0Fu) * 2561) >> 8;
    const int hundreds = static_cast<int>(pairs & 0xFF);
    const int degrees = hundreds * 100 + static_cast<int>((pairs >> 16) & 0xFF);
    const int minutes = static_cast<int>((pairs >> 32) & 0xFF);
    const int rest = static_cast<int>((pairs >> 48) & 0xFF);
    if (minutes >= 60 || rest >= 60) return false;
    seconds = (degrees * 60 + minutes) * 60 + rest;
    return seconds <= largest;
}

// The same from a field: the digits after the hemisphere letter, led by zeros to eight. The
// number of degree digits is known when compiled, so that they are moved without a call.
template <std::size_t kDegreeDigits>
bool readAngle(std::string_view field, char positive, char negative, int largest,
               std::int32_t& seconds) {
    if constexpr (std::endian::native != std::endian::little)
        return readAngleByBytes(field, kDegreeDigits, positive, negative, largest, seconds);
    constexpr std::size_t kDigitCount = kDegreeDigits + 4;
    if (field.size() != 1 + kDigitCount) return false;
    const char hemisphere = field[0];
    if (hemisphere != positive && hemisphere != negative) return false;
    std::uint64_t word = 0x3030303030303030u;  // "00000000"
    std::memcpy(reinterpret_cast<char*>(&word) + (8 - kDigitCount), field.data() + 1, kDigitCount);
    if (!secondsOfDigits(word, largest, seconds)) return false;
    if (hemisphere == negative) seconds = -seconds;
    return true;
}

// A position as the master lays it out, N513000 W0010000, from the sixteen bytes at at. Nearly
// every position of a master file stands so: where the processor has SSE2 (every x86-64 has)
// its thirteen digits are tested and weighed all at once, else the fields are read one by one.
// Inline for that.
inline bool readLaidOutPosition(const char* at, Position& position) {
    const char north = at[0], east = at[8];
    if (at[7] != ' ' || (north != 'N' && north != 'S') || (east != 'E' && east != 'W'))
        return false;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i digits =
        _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), _mm_set1_epi8('0'));
    // Each digit at most 9, the tens of minutes and of seconds at most 5; the hemisphere
    // letters and the blank (255 here) are tested above.
    const __m128i largest = _mm_setr_epi8(-1, 9, 9, 5, 9, 5, 9, -1, -1, 9, 9, 9, 5, 9, 5, 9);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(digits, largest), largest)) != 0xFFFF)
        return false;
    // In sixteen bits each, the digits paired by their weights: for the latitude DD|MM|SS,
    // degrees, minutes in seconds and seconds; for the longitude D|DD|MM|SS, hundreds of
    // degrees, the other degrees, minutes in seconds and seconds.
    const __m128i zero = _mm_setzero_si128();
    const __m128i latitudeDigits = _mm_srli_si128(_mm_unpacklo_epi8(digits, zero), 2);
    const __m128i longitudeDigits = _mm_unpackhi_epi8(digits, zero);
    alignas(16) std::int32_t latitude[4], longitude[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(latitude),
                    _mm_madd_epi16(latitudeDigits, _mm_setr_epi16(10, 1, 600, 60, 10, 1, 0, 0)));
    _mm_store_si128(reinterpret_cast<__m128i*>(longitude),
                    _mm_madd_epi16(longitudeDigits, _mm_setr_epi16(0, 100, 10, 1, 600, 60, 10, 1)));
    const std::int32_t latitudeSeconds = latitude[0] * 3600 + latitude[1] + latitude[2];
    const std::int32_t longitudeSeconds =
        (longitude[0] + longitude[1]) * 3600 + longitude[2] + longitude[3];
    if (latitudeSeconds > kLargestLatitude || longitudeSeconds > kLargestLongitude) return false;
    position.latitude = {at, 7};
    position.longitude = {at + 8, 8};
    position.latitudeSeconds = north == 'S' ? -latitudeSeconds : latitudeSeconds;
    position.longitudeSeconds = east == 'W' ? -longitudeSeconds : longitudeSeconds;
    return true;
#else
    return readPosition({at, 7}, {at + 8, 8}, position);
#endif
}

void fail(Line& line, LineFault fault, std::string_view field, std::string_view text) {
    if (line.fault != LineFault::None) return;
    line.fault = fault;
    line.faultField = field;
    line.faultText = text;
}

// A position from the front of rest: two fields apart by blanks.
void takePosition(std::string_view& rest, Line& line, Position& position, std::string_view field) {
    skipBlanks(rest);
    const char* start = rest.data();
    const std::string_view latitude = takeWord(rest, false);
    skipBlanks(rest);
    const std::string_view longitude = takeWord(rest, false);
    const std::string_view written(start, static_cast<std::size_t>(rest.data() - start));
    if (!readPosition(latitude, longitude, position))
        fail(line, LineFault::BadPosition, field, written);
}

// After the keyword: blanks, "=", and the value to the end of the line as written.
bool takeEquals(std::string_view& rest, Line& line) {
    skipBlanks(rest);
    if (rest.empty() || rest.front() != '=') {
        fail(line, LineFault::NoEquals, keywordOf(line.kind), line.text);
        return false;
    }
    rest.remove_prefix(1);
    return true;
}

void readPoint(Line& line) {
    const std::string_view text = line.text;
    // Nearly every POINT line of a master file stands in its own columns.
    if (text.size() == kPointLineLength && text[5] == '=' &&
        readLaidOutPosition(text.data() + 6, line.point))
        return;
    std::string_view rest = text.substr(kPointKeyword.size());
    if (!takeEquals(rest, line)) return;
    takePosition(rest, line, line.point, "position");
    skipBlanks(rest);
    if (!rest.empty()) fail(line, LineFault::UnknownField, "position", rest);
}

// The text after an exact label at the front of rest, which moves past it. Inline, with the
// label a constant: the bytes are then compared in a few words.
inline bool skipLabel(std::string_view& rest, std::string_view label) {
    if (rest.size() < label.size() || std::memcmp(rest.data(), label.data(), label.size()) != 0)
        return false;
    rest.remove_prefix(label.size());
    return true;
}

// A position as the master lays it out, N520000 W0020000, at the front of rest, which moves
// past it.
bool takeLaidOutPosition(std::string_view& rest, Position& position) {
    if (rest.size() < 16 || !readLaidOutPosition(rest.data(), position)) return false;
    rest.remove_prefix(16);
    return true;
}

// A curve line as the master itself lays it out, keywords in capitals one blank apart:
// CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000, an arc with " TO=" and its end after that.
// Nearly every curve of a master file reads here; any other layout, or a field that does not
// read, is left to the reading by field names, which tells the fault.
// A few keywords and field names joined when compiled, for a label of the master's layout.
struct JoinedLabel {
    char bytes[32] = {};
    std::size_t size = 0;

    consteval JoinedLabel(std::initializer_list<std::string_view> parts) {
        for (std::string_view part : parts)
            for (char c : part) bytes[size++] = c;
    }
    constexpr std::string_view text() const { return {bytes, size}; }
};

template <LineKind kKind>
constexpr JoinedLabel kCurveStart{keywordOf(kKind), " ", kRadiusField, "="};
constexpr JoinedLabel kCentreLabel{" ", kCentreField, "="};
constexpr JoinedLabel kEndLabel{" ", kEndField, "="};

template <LineKind kKind>
bool readCurveAsLaidOut(Line& line) {
    constexpr const JoinedLabel& kStart = kCurveStart<kKind>;
    std::string_view rest = line.text;
    if (!skipLabel(rest, kStart.text())) return false;
    std::size_t blank = 0;
    while (blank < rest.size() && rest[blank] != ' ') ++blank;
    const std::string_view radius = rest.substr(0, blank);
    rest.remove_prefix(blank);
    Position centre, end;
    if (!skipLabel(rest, kCentreLabel.text()) || !takeLaidOutPosition(rest, centre)) return false;
    if constexpr (kKind != LineKind::Circle) {
        if (!skipLabel(rest, kEndLabel.text()) || !takeLaidOutPosition(rest, end)) return false;
    }
    double nauticalMiles = 0;
    if (!rest.empty() || !readRadius(radius, nauticalMiles)) return false;
    line.radius = radius;
    line.radiusNauticalMiles = nauticalMiles;
    line.centre = centre;
    line.end = end;
    return true;
}

// CIRCLE RADIUS=2.000 CENTRE=N520000 W0020000, and the arcs with TO= after the centre: the
// fields by their names, in any order, each once.
void readCurve(Line& line, std::string_view keyword) {
    std::string_view rest = line.text;
    const std::string_view word = takeWord(rest, true);
    if (!equalsIgnoreCase(word, keyword)) {
        fail(line, LineFault::BadKeyword, keyword, word);
        return;
    }
    const bool arc = isArc(line.kind);
    bool radius = false, centre = false, end = false;
    for (;;) {
        skipBlanks(rest);
        if (rest.empty()) break;
        const std::string_view name = takeWord(rest, true);
        skipBlanks(rest);
        if (rest.empty() || rest.front() != '=') {
            fail(line, LineFault::UnknownField, "field", name);
            return;
        }
        rest.remove_prefix(1);
        skipBlanks(rest);
        if (equalsIgnoreCase(name, kRadiusField) && !radius) {
            radius = true;
            // A word followed by "=" is the next field's name: the radius has no value.
            std::string_view after = rest;
            const std::string_view word = takeWord(after, true);
            const bool named = !after.empty() && after.front() == '=';
            line.radius = named ? std::string_view(rest.data(), 0) : word;
            if (!named) rest = after;
            if (!readRadius(line.radius, line.radiusNauticalMiles))
                fail(line, LineFault::BadRadius, "radius", line.radius);
        } else if (equalsIgnoreCase(name, kCentreField) && !centre) {
            centre = true;
            takePosition(rest, line, line.centre, "centre");
        } else if (arc && equalsIgnoreCase(name, kEndField) && !end) {
            end = true;
            takePosition(rest, line, line.end, "end");
        } else {
            fail(line, LineFault::UnknownField, "field", name);
            return;
        }
    }
    if (!radius) fail(line, LineFault::MissingField, kRadiusField, {});
    if (!centre) fail(line, LineFault::MissingField, kCentreField, {});
    if (arc && !end) fail(line, LineFault::MissingField, kEndField, {});
}

// Inline, without a call to search: every CLASS line asks it.
bool isClassLetter(char c) {
    for (char letter : kClassLetters)
        if (c == letter) return true;
    return false;
}

// A TITLE, TYPE, CLASS, BASE or TOPS line: its kind known when compiled, so that each is read
// in place, as nearly every line of a master file is one of these or a boundary line.
template <LineKind kKind>
void readHeader(Line& line) {
    static constexpr std::size_t kKeywordLength = keywordOf(kKind).size();
    std::string_view rest = line.text.substr(kKeywordLength);
    // The "=" straight after the keyword, as the master writes it, or after blanks.
    if (!rest.empty() && rest.front() == '=')
        rest.remove_prefix(1);
    else if (!takeEquals(rest, line))
        return;
    line.value = rest;
    if constexpr (kKind == LineKind::Class) {
        skipBlanks(rest);
        const std::string_view letter = rest.substr(0, 1);
        if (letter.empty()) return;
        if (!isClassLetter(letter.front())) {
            fail(line, LineFault::BadClass, "class", letter);
            return;
        }
        line.classLetter = letter.front();
    } else if constexpr (kKind == LineKind::Base || kKind == LineKind::Tops) {
        if (!readHeight(rest, line.height))
            fail(line, LineFault::BadHeight, keywordOf(line.kind), trimmed(rest));
    }
}

bool unitIs(std::string_view unit, std::string_view a, std::string_view b) {
    return equalsIgnoreCase(unit, a) || equalsIgnoreCase(unit, b);
}

}  // namespace

namespace detail {

LineKind kindOfLineByBytes(std::string_view line) {
    if (line.empty()) return LineKind::Empty;
    if (line.front() == '#') return LineKind::Comment;
    if (equalsIgnoreCase(line, kEndLine)) return LineKind::End;
    if (beginsWith(line, kTypeKeyword)) return LineKind::Type;
    if (beginsWith(line, kClassKeyword)) return LineKind::Class;
    if (beginsWith(line, kBaseKeyword)) return LineKind::Base;
    if (beginsWith(line, kTopsKeyword)) return LineKind::Tops;
    if (beginsWith(line, kTitleKeyword)) return LineKind::Title;
    if (beginsWith(line, kAnticlockwiseStart)) return LineKind::Anticlockwise;
    if (beginsWith(line, kCircleKeyword)) return LineKind::Circle;
    if (beginsWith(line, kClockwiseStart)) return LineKind::Clockwise;
    if (beginsWith(line, kPointKeyword)) return LineKind::Point;
    if (beginsWith(line, kIncludePrefix)) return LineKind::Include;
    return LineKind::Other;
}

}  // namespace detail

bool readPosition(std::string_view latitude, std::string_view longitude, Position& position) {
    if (!readAngle<2>(latitude, 'N', 'S', kLargestLatitude, position.latitudeSeconds) ||
        !readAngle<3>(longitude, 'E', 'W', kLargestLongitude, position.longitudeSeconds))
        return false;
    position.latitude = latitude;
    position.longitude = longitude;
    return true;
}

bool readLatitude(std::string_view field, std::int32_t& seconds) {
    return readAngle<2>(field, 'N', 'S', kLargestLatitude, seconds);
}

bool readRadius(std::string_view text, double& nauticalMiles) {
    // Digits as one whole number, then divided by the power of ten of the decimals: both are
    // exact, so the quotient is the nearest double, as a conversion of the text would give.
    std::uint64_t whole = 0;
    std::size_t digitCount = 0, decimals = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (digitValue(c) <= 9 && digitCount < 15) {
            whole = whole * 10 + digitValue(c);
            ++digitCount;
            if (point) ++decimals;
        } else {
            return false;
        }
    }
    if (whole == 0) return false;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    nauticalMiles = static_cast<double>(whole) / kPowers[decimals];
    return true;
}

bool readHeight(std::string_view text, Height& height) {
    // The master's own forms first: SFC, FL065, 2500ALT.
    if (text == kSurface) {
        height = {HeightReference::Surface, 0};
        return true;
    }
    if (text.size() == 5 && text.starts_with(kFlightLevel) && digitValue(text[2]) <= 9 &&
        digitValue(text[3]) <= 9 && digitValue(text[4]) <= 9) {
        height = {HeightReference::FlightLevel,
                  static_cast<int>(digitValue(text[2]) * 100 + digitValue(text[3]) * 10 +
                                   digitValue(text[4]))};
        return true;
    }
    if (text.size() > kAltitude.size() && text.size() <= kAltitude.size() + kMostHeightDigits &&
        text.ends_with(kAltitude)) {
        int feet = 0;
        if (digits(text, 0, text.size() - kAltitude.size(), feet)) {
            height = {HeightReference::MeanSeaLevel, feet};
            return true;
        }
    }
    text = trimmed(text);
    if (unitIs(text, kSurface, kGround)) {
        height = {HeightReference::Surface, 0};
        return true;
    }
    if (unitIs(text, kUnlimited, kUnlimitedLong)) {
        height = {HeightReference::Unlimited, 0};
        return true;
    }
    const bool flightLevel = beginsWith(text, kFlightLevel);
    if (flightLevel) {
        text.remove_prefix(kFlightLevel.size());
        skipBlanks(text);
    }
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) ++count;
    if (count == 0 || count > kMostHeightDigits) return false;
    int value = 0;
    digits(text, 0, count, value);
    std::string_view unit = text.substr(count);
    skipBlanks(unit);
    if (flightLevel) {
        if (!unit.empty()) return false;
        height = {HeightReference::FlightLevel, value};
    } else if (unitIs(unit, kAltitude, kAltitudeLong)) {
        height = {HeightReference::MeanSeaLevel, value};
    } else if (equalsIgnoreCase(unit, kAboveGround)) {
        height = {HeightReference::Ground, value};
    } else {
        return false;
    }
    return true;
}

Line readLine(std::string_view text) {
    Line line;
    readLine(text, kindOf(text), line);
    return line;
}

void readLine(std::string_view text, LineKind kind, Line& line) {
    // Only what a reading leaves unset is cleared: a reused line keeps no field of the last.
    line.text = text;
    line.kind = kind;
    line.value = {};
    line.includeYes = false;
    line.classLetter = 0;
    line.radius = {};
    line.point.latitude = line.centre.latitude = line.end.latitude = {};
    line.fault = LineFault::None;
    switch (kind) {
        case LineKind::Include:
            line.includeYes = beginsWith(text, kIncludeYes);
            break;
        case LineKind::Title:
            readHeader<LineKind::Title>(line);
            break;
        case LineKind::Type:
            readHeader<LineKind::Type>(line);
            break;
        case LineKind::Class:
            readHeader<LineKind::Class>(line);
            break;
        case LineKind::Base:
            readHeader<LineKind::Base>(line);
            break;
        case LineKind::Tops:
            readHeader<LineKind::Tops>(line);
            break;
        case LineKind::Point:
            readPoint(line);
            break;
        case LineKind::Circle:
            if (!readCurveAsLaidOut<LineKind::Circle>(line)) readCurve(line, kCircleKeyword);
            break;
        case LineKind::Clockwise:
            if (!readCurveAsLaidOut<LineKind::Clockwise>(line)) readCurve(line, kClockwiseKeyword);
            break;
        case LineKind::Anticlockwise:
            if (!readCurveAsLaidOut<LineKind::Anticlockwise>(line))
                readCurve(line, kAnticlockwiseKeyword);
            break;
        default:
            break;
    }
}

std::string describeFault(const Line& line) {
    const std::string keyword(keywordOf(line.kind));
    const std::string field(line.faultField);
    const std::string text = quotedText(line.faultText);
    switch (line.fault) {
        case LineFault::None:
            return {};
        case LineFault::NoEquals:
            return keyword + " line without \"=\"";
        case LineFault::BadPosition:
            return keyword + " " + field + " " + text + " not well formed";
        case LineFault::BadRadius:
            if (line.faultText.empty()) return keyword + " line without a value after RADIUS=";
            return keyword + " radius " + text + " not a positive number";
        case LineFault::MissingField:
            return keyword + " line without its " + field + "=";
        case LineFault::UnknownField:
            return keyword + " line with " + text + ", which is no field of it";
        case LineFault::BadKeyword:
            return text + " is not " + keyword;
        case LineFault::BadHeight:
            return keyword + " " + text + " is not a height (SFC, 2500ALT, 1500AGL, FL65, UNL)";
        case LineFault::BadClass:
            return "class " + text + " is not one of A-G and X";
    }
    return {};
}

}  // namespace kestrove::tnp
