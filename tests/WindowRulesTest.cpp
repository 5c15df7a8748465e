/*
 * Checks the rules that keep a SelectionModel's list items, its entries and its latitude positions
 * in step after a user's pick. The wave box tests build a model from a WaveBoxState, run
 * pairWaveBoxItems once over the whole model, read the state back and compare it as text. The
 * latitude tests work on list positions, which count southwards from 0, and turn them back into
 * degrees to compare.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/WindowRules.h"

namespace kestrove::testing {
namespace {

// The first three fields are what the list shows, the last two what the entry in waveBoxes holds.
// The tests fill it by position with five bare bools, so a change of the field order would
// silently change the meaning of every case.
struct WaveBoxState {
    bool nameChecked;
    bool boundaryChecked;
    bool boundaryEnabled;
    bool Enabled;
    bool Boundaries;
};

// A model holding one wave box per state, its two items set as given.
SelectionModel modelWith(const std::vector<WaveBoxState>& boxes) {
    SelectionModel model;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const WaveBoxState& s = boxes[i];
        std::string name = "BOX" + std::to_string(i);
        model.waveBoxes.push_back({name, s.Enabled, s.Boundaries, 0, 0});
        // Two items go in per box, name first: box i has its name at 2 * i and its boundary at 2 *
        // i + 1, so box 1 has items 2 and 3. stateOf counts on this order.
        model.waveBoxList.append(name, s.nameChecked);
        model.waveBoxList.append(name + std::string(kBoundaryItemSuffix), s.boundaryChecked,
                                 s.boundaryEnabled);
    }
    return model;
}

// Needs both items of box i in the list. An entry without items has to be looked at directly in
// waveBoxes.
WaveBoxState stateOf(const SelectionModel& model, std::size_t i) {
    return {model.waveBoxList.item(2 * i).checked, model.waveBoxList.item(2 * i + 1).checked,
            model.waveBoxList.item(2 * i + 1).enabled, model.waveBoxes[i].Enabled,
            model.waveBoxes[i].Boundaries};
}

// Comparing states as text makes a failed check name the differing part in words, and spares
// WaveBoxState an equality operator.
std::string describe(const WaveBoxState& s) {
    return std::string("box ") + (s.nameChecked ? "checked" : "unchecked") + ", boundary " +
           (s.boundaryChecked ? "checked" : "unchecked") + " " +
           (s.boundaryEnabled ? "enabled" : "greyed") + ", Enabled " +
           (s.Enabled ? "true" : "false") + ", Boundaries " + (s.Boundaries ? "true" : "false");
}

// The first two cases show the same checkmarks, box checked and boundary not. Only what remains
// from before the toggle, the greyed item and the entry's values, tells a newly selected box from
// one whose boundary was just unchecked.
TEST(PairWaveBoxItems, PairsEachBoxWithItsBoundaryItem) {
    const struct {
        const char* what;
        WaveBoxState before;  // the items as the user's toggle left them
        WaveBoxState after;
    } cases[] = {
        {"checking an unselected box selects its boundaries with it",
         {true, false, false, false, false},
         {true, true, true, true, true}},
        {"unchecking the boundary item alone keeps the box selected",
         {true, false, true, true, true},
         {true, false, true, true, false}},
        {"checking the boundary item of a selected box selects the slices",
         {true, true, true, true, false},
         {true, true, true, true, true}},
        {"unchecking the box unchecks and greys its boundary, Boundaries kept",
         {false, true, true, true, true},
         {false, false, false, false, true}},
        {"checking the box again checks its boundary again",
         {true, false, false, false, false},
         {true, true, true, true, true}},
        {"a boundary the scan checked under an unselected box is cleared",
         {false, true, false, false, true},
         {false, false, false, false, true}},
        {"an untouched unselected box stays as it is",
         {false, false, false, false, false},
         {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SelectionModel model = modelWith({c.before});
        pairWaveBoxItems(model);
        EXPECT_EQ(describe(stateOf(model, 0)), describe(c.after)) << c.what;
    }
}

// The user toggled the first box; the second, which the scan left with a checked boundary
// item but unselected, is put right by the same click.
TEST(PairWaveBoxItems, WalksEveryBoxNotOnlyTheToggledOne) {
    SelectionModel model =
        modelWith({{true, false, false, false, false}, {false, true, false, false, true}});
    pairWaveBoxItems(model);
    EXPECT_EQ(describe(stateOf(model, 0)), describe({true, true, true, true, true}));
    EXPECT_EQ(describe(stateOf(model, 1)), describe({false, false, false, false, true}));
}

TEST(PairWaveBoxItems, ListShorterThanTheEntriesIsWalkedAsFarAsItGoes) {
    SelectionModel model = modelWith({{true, false, false, false, false}});
    // Two entries now stand against two items, so this one's items would be 2 and 3, past the end
    // of the list.
    model.waveBoxes.push_back({"NO ITEMS", false, false, 0, 0});
    pairWaveBoxItems(model);
    EXPECT_TRUE(model.waveBoxes[0].Enabled);
    EXPECT_FALSE(model.waveBoxes[1].Enabled);
}

TEST(LatitudeLists, HoldNineWholeDegreesEach) {
    std::vector<std::string> north = northLatitudeItems();
    std::vector<std::string> south = southLatitudeItems();
    // The sizes are asserted because front() and back() need a list that isn't empty.
    ASSERT_EQ(north.size(), 9u);
    ASSERT_EQ(south.size(), 9u);
    EXPECT_EQ(north.front() + " " + north.back(), "59 51");
    EXPECT_EQ(south.front() + " " + south.back(), "58 50");
}

TEST(Presets, SelectTheirBandAndAreConsistentByThemselves) {
    const struct {
        const char* name;
        const char* north;
        const char* south;
    } cases[] = {{"PresetAll", "59", "50"}, {"PresetN23", "59", "52"}, {"PresetM23", "56", "51"},
                 {"PresetS23", "54", "50"}, {"PresetN12", "59", "53"}, {"PresetS12", "53", "50"}};
    // The loop indexes cases by preset, so the counts must agree before it starts.
    ASSERT_EQ(std::size(cases), kLatitudePresets.size());
    for (std::size_t i = 0; i < kLatitudePresets.size(); ++i) {
        const LatitudePreset& preset = kLatitudePresets[i];
        EXPECT_EQ(preset.Name, cases[i].name);
        // No preset expects position 4 in either list, so one that failed to set a position would
        // show up.
        int north = 4, south = 4;
        applyLatitudePreset(preset, north, south);
        EXPECT_EQ(northLatitudeItems().at(north), cases[i].north) << preset.Name;
        EXPECT_EQ(southLatitudeItems().at(south), cases[i].south) << preset.Name;
        // Equal positions are still a band, one degree high: position 4 is 55 in the north list
        // and 54 in the south.
        EXPECT_GE(preset.SouthPosition, preset.NorthPosition) << preset.Name;
    }
}

// Latitudes in whole degrees as the lists show them; position = 59 - north = 58 - south.
TEST(LatitudeConsistency, TheOtherListFollowsOnlyWhenTheBandWouldTurnOver) {
    enum class Moved { North, South };
    const struct {
        const char* what;
        int north, south;  // before the user's pick
        Moved moved;
        int picked;
        int expectedNorth, expectedSouth;
    } cases[] = {
        {"north past the south list pulls it down", 59, 55, Moved::North, 53, 53, 52},
        {"south past the north list pushes it up", 54, 50, Moved::South, 56, 57, 56},
        {"north to a one-degree band leaves south alone", 59, 54, Moved::North, 55, 55, 54},
        {"south to a one-degree band leaves north alone", 56, 50, Moved::South, 55, 56, 55},
        {"north moved away from south", 55, 52, Moved::North, 58, 58, 52},
        {"south moved away from north", 55, 52, Moved::South, 50, 55, 50},
    };
    for (const auto& c : cases) {
        // Picking north 53 with south at 55 gives positions 6 and 3. South lies above north, so it
        // follows to 6, which is 52.
        int north = 59 - c.north, south = 58 - c.south;
        if (c.moved == Moved::North) {
            // The picked position is set first, then the other list is adjusted to it.
            north = 59 - c.picked;
            southFollowsNorth(north, south);
        } else {
            south = 58 - c.picked;
            northFollowsSouth(north, south);
        }
        EXPECT_EQ(59 - north, c.expectedNorth) << c.what;
        EXPECT_EQ(58 - south, c.expectedSouth) << c.what;
    }
}

TEST(ChooseHomeClub, NoneSelectedAfterAClubNamesNoClub) {
    SelectionModel model;
    clearLists(model);
    // Picking club 2 first makes the later 0 prove that an earlier choice is replaced.
    chooseHomeClub(model, 2);
    EXPECT_EQ(model.options.HomeClubIndex, 2);
    chooseHomeClub(model, 0);
    EXPECT_EQ(model.options.HomeClubIndex, 0);
    EXPECT_EQ(model.homeClubChoice.selected, 0);
}

}  // namespace
}  // namespace kestrove::testing
