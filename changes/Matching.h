// Which airspace, group and block of the new master is which of the old one. Airspaces match
// by name in the same block first, then by group and name in another block, then by name
// alone; those left over by shape and place, which makes a rename. An outline divided into
// parts that together cover it is a split, parts put together into one a join. Records of
// equal names match in the order of the file. Groups match by name, then by the records they
// hold; a block whose heading is gone by where its records went.
#pragma once

#include <cstddef>
#include <vector>

#include "changes/MasterRead.h"

namespace kestrove::changes {

struct Division {
    std::size_t whole = kNone;       // in the one master
    std::vector<std::size_t> parts;  // in the other, in the order of the file
};

struct Matching {
    std::vector<std::size_t> newOf;  // per old airspace: the new one it is, or kNone
    std::vector<std::size_t> oldOf;  // per new airspace
    std::vector<Division> splits;    // an old whole, new parts
    std::vector<Division> joins;     // a new whole, old parts
    std::vector<std::size_t> splitOfOld, splitOfNew;  // per airspace: its split, or kNone
    std::vector<std::size_t> joinOfOld, joinOfNew;
    std::vector<std::size_t> newEntryOf, oldEntryOf;
    std::vector<std::size_t> retitledAs;  // per old heading: the new heading it became, or kNone
};

Matching matchMasters(const MasterRead& old, const MasterRead& now);

// Airspaces closer than this at every point of their boundaries have the same boundary.
inline constexpr double kSameBoundaryMetres = 1.0;

}  // namespace kestrove::changes
