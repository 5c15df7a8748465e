// Everything the program knows about the user's choices: options, entry lists, gliding
// clubs, and the window's lists and caption as the scan leaves them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ListModels.h"
#include "model/ScanFindings.h"
#include "model/SelectionOptions.h"

namespace kestrove {

inline constexpr std::string_view kNoHomeClub = "<None Selected>";
inline constexpr std::string_view kBoundaryItemSuffix = " Boundary";
inline constexpr std::string_view kCaptionPrefix = "UK Kestrove ";

struct SelectionModel {
    SelectionOptions options;
    std::vector<WaveBoxEntry> waveBoxes;
    std::vector<LoAEntry> loas;
    std::vector<RAAEntry> raas;
    std::vector<std::string> GlidingClubs;

    CheckListModel waveBoxList;  // two items per wave box: name, then its boundary slices
    CheckListModel loaList;
    CheckListModel raaList;
    ChoiceModel homeClubChoice;  // of homeClubItems()
    std::string caption = "UK Kestrove";
    // What the scan of the master file noticed; nothing while no scan has read it through, so
    // that the lists hold no group of the file and no saved choice.
    std::optional<ScanFindings> masterScan;
};

// The master file's amendment as the caption shows it; empty before a scan or for a header that
// names none.
inline std::string_view masterAmendment(const SelectionModel& model) {
    const std::string_view caption = model.caption;
    return caption.starts_with(kCaptionPrefix) ? caption.substr(kCaptionPrefix.size())
                                               : std::string_view();
}

// Empties the entry lists, their window lists and the clubs, leaving the home club choice
// with its single "<None Selected>" item selected, as a scan expects to find them.
void clearLists(SelectionModel& model);

// The items of the home club list: "<None Selected>", then one per club of GlidingClubs.
std::vector<std::string_view> homeClubItems(const SelectionModel& model);

// The LoA and radio advisory selections live in their lists until OK takes them over.
void takeListStates(SelectionModel& model);

// What a run reads of a wave box: whether it and its boundary slices are kept.
struct WaveBoxChoice {
    bool enabled = false;
    bool boundaries = false;
};

// The choices at a list position as a run takes them; a position beyond its list is a group
// nobody has chosen yet.
WaveBoxChoice waveBoxChoice(const SelectionModel& model, std::size_t index);
bool loaChosen(const SelectionModel& model, std::size_t index);
bool raaChosen(const SelectionModel& model, std::size_t index);

// HomeClub := the club at HomeClubIndex (from 1), or empty for none, as a run takes it.
void takeHomeClub(SelectionModel& model);

}  // namespace kestrove
