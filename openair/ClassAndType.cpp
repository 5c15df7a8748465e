#include "openair/ClassAndType.h"

#include <array>
#include <optional>

#include "base/TextUtil.h"
#include "openair/OpenAirTables.h"
#include "openair/WriteOpenAirLine.h"

namespace kestrove {
namespace {

constexpr std::string_view kNoType = "NONE";
constexpr std::string_view kUnclassified = "UNC";
constexpr std::string_view kControlArea = "CTA";
constexpr std::string_view kClassLetters = "ABCDEFG";

// The groups whose records take a type of their own, whatever their TYPE line says.
struct GroupType {
    TagGroup group;
    std::string_view type;
};
constexpr std::array<GroupType, 6> kGroupTypes{{
    {TagGroup::WaveBox, "GSEC"},
    {TagGroup::WaveBoundary, "GSEC"},
    {TagGroup::GlidingSites, "GSEC"},
    {TagGroup::ClassGATZs, "ATZ"},
    {TagGroup::MATZs, "MATZ"},
    {TagGroup::RAA, "TIA"},
}};

// By the row of TnpTypeNames that the TYPE line selects; the CTA/CTR row's type comes from the
// record's name.
constexpr std::array<std::string_view, kTypeCount> kTypesByRow{{
    {},       // CTA/CTR
    "AWY",    // Airways
    "R",      // Restricted
    "P",      // Prohibited
    "Q",      // Danger
    kNoType,  // Other
    "MTA",    // TRAINING_ZONE
    "TIZ",    // TRAFFIC_INFO
    "GSEC",   // GSEC
    "MATZ",   // MATZ
    "TMZ",    // TMZ
    kNoType,  // BOUNDARY
    kNoType,  // Unknown
}};
// Danger, restricted and prohibited areas have no class of their own.
constexpr std::array<std::string_view, 3> kUnclassifiedTypes = {"Q", "R", "P"};
constexpr std::size_t kControlledRow = 0;

constexpr std::array<std::string_view, 4> kControlledWords = {"CTR", "CTA", "TMA", "ATZ"};

std::optional<std::string_view> groupType(TagGroup group) {
    for (const GroupType& row : kGroupTypes)
        if (row.group == group) return row.type;
    return std::nullopt;
}

// A record without a BASE or TOPS line is taken at its widest, from the ground without limit:
// a glide computer then warns of it rather than miss it.
tnp::Height limit(const tnp::HeaderValue& value, tnp::HeightReference missing) {
    return value.set() ? value.height : tnp::Height{missing, 0};
}

std::string_view typeOf(const tnp::Record& record) {
    if (std::optional<std::string_view> type = groupType(record.group)) return *type;
    const std::string_view value =
        record.type->set() ? std::string_view(record.type->value) : std::string_view();
    // No TYPE, or one with nothing after "=", says nothing of the record.
    if (value.find_first_not_of(" \t") == std::string_view::npos) return kNoType;
    const std::optional<std::size_t> row = typeRowOf(value);
    if (!row) return kNoType;
    return *row == kControlledRow ? controlledAirspaceType(record.name) : kTypesByRow[*row];
}

std::string_view classOf(const tnp::Record& record, std::string_view type) {
    for (std::string_view unclassified : kUnclassifiedTypes)
        if (type == unclassified) return kUnclassified;
    const char letter = record.airspaceClass->classLetter;
    const std::size_t column = letter == 0 ? std::string_view::npos : kClassLetters.find(letter);
    return column == std::string_view::npos ? kUnclassified : kClassLetters.substr(column, 1);
}

}  // namespace

std::string_view controlledAirspaceType(std::string_view name) {
    std::string_view found = kControlArea;
    std::size_t start = 0;
    while (start < name.size()) {
        std::size_t end = name.find(' ', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view word = name.substr(start, end - start);
        for (std::string_view controlled : kControlledWords)
            if (equalsIgnoreCase(word, controlled)) found = controlled;
        start = end + 1;
    }
    return found;
}

ClassAndType classAndType(const tnp::Record& record) {
    ClassAndType result;
    result.type = typeOf(record);
    result.airspaceClass = classOf(record, result.type);
    result.base = limit(*record.base, tnp::HeightReference::Surface);
    result.top = limit(*record.tops, tnp::HeightReference::Unlimited);
    return result;
}

}  // namespace kestrove
