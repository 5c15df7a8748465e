// The choices saved in the settings file that matched the old master and match nothing in the
// new one, so that the group has fallen out of the next file unnoticed: wave boxes, Letters
// of Agreement and radio advisory areas, matched by the beginning of a saved line ignoring
// case as the scan matches them, and the home club by its name.
#pragma once

#include <string>
#include <vector>

#include "changes/MasterRead.h"
#include "changes/Matching.h"
#include "model/SelectionOptions.h"

namespace kestrove::changes {

struct LostChoice {
    std::string what;  // "wave box", ..., "home club"
    std::string name;  // as the old master names it
    // What the new master likely calls it: the entry it was renamed to, or the one entry of
    // its kind the new master added while it lost this one.
    std::vector<std::string> successors;
};

std::vector<LostChoice> lostChoices(const MasterRead& old, const MasterRead& now,
                                    const Matching& matching, const SavedLines& saved,
                                    const std::string& homeClub);

// "wave box \"Glen Avon\": matches nothing in the new master; likely successor \"Glen Avon
// North\"".
std::string lostChoiceText(const LostChoice& choice);

}  // namespace kestrove::changes
