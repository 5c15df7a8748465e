// What OpenAir with class and type says of a TNP record: its class (A to G, or UNC), its type
// (CTR, Q, GSEC, ...) and its two limits, from the record's TYPE, CLASS, group and name. The
// table is written down in docs/formats.md; the writer of the format and the map files share it.
#pragma once

#include <string_view>

#include "tnp/Line.h"
#include "tnp/Record.h"

namespace kestrove {

struct ClassAndType {
    std::string_view airspaceClass = {};
    std::string_view type = {};
    tnp::Height base = {};
    tnp::Height top = {};
};

ClassAndType classAndType(const tnp::Record& record);

// The type a CTA/CTR record takes from its name: the last of its words that is CTR, CTA, TMA
// or ATZ, in any case; CTA when none is.
std::string_view controlledAirspaceType(std::string_view name);

}  // namespace kestrove
