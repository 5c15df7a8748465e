// The user-visible texts of the OpenAir output, pinned byte for byte, and the shape of the
// built-in colour block. The table contents are pinned by the default-file fixtures.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "openair/OpenAirTables.h"

namespace kestrove {
namespace {

// Compares the OpenAir texts and built-in tables with values or shapes written out here, each test
// on its own with no shared state. One row of the text test pairs a constant with its expected
// wording, and the name only labels a failure.
struct TextCase {
    const char* name;
    std::string_view constant;
    std::string_view expected;
};

TEST(OpenAirTables, MessagesReadAsTheUserSeesThem) {
    const TextCase cases[] = {
        {"missing colon", MissingColonMessage, "Missing ':'"},
        {"entry count", EntryCountMessage, "Incorrect number of entries"},
        {"read", MappingReadMessage, "User OpenAir mapping file successfully read."},
        {"not found", MappingNotFoundMessage,
         "User OpenAir mapping file not found.\rDefault mapping will be used and mapping "
         "file\rwill be created for user customisation."},
        {"question", MappingFaultQuestion,
         "Error reading user OpenAir mapping file.\rDefault mapping will be used.\rDo you want "
         "your file to be overwritten with the default?"},
        {"could not find", CouldNotFindMessage, "Could not find "},
    };
    // Both sides are string views, so the characters and length are compared, including each bare
    // \r inside a message. EXPECT lets the remaining rows run after a mismatch.
    for (const TextCase& c : cases) EXPECT_EQ(c.constant, c.expected) << c.name;
}

TEST(OpenAirTables, ColourBlockIsElevenFiveLineBlocksAndAClosingStar) {
    // Block 10, the last, starts at index 50 and ends at 54, which leaves the closing star outside
    // the loop.
    for (std::size_t block = 0; block < 11; ++block) {
        const std::size_t first = block * 5;
        SCOPED_TRACE("block " + std::to_string(block + 1));
        EXPECT_EQ(DefaultColourLines[first], "*");
        // Only the prefix is pinned, so the class after it may change. A line shorter than three
        // characters fails the comparison instead of throwing, because substr starts at 0.
        EXPECT_EQ(DefaultColourLines[first + 1].substr(0, 3), "AC ");
        EXPECT_EQ(DefaultColourLines[first + 2].substr(0, 1), "*");
        EXPECT_EQ(DefaultColourLines[first + 3].substr(0, 3), "SP ");
        EXPECT_EQ(DefaultColourLines[first + 4], "SB -1,-1,-1");
    }
    EXPECT_EQ(DefaultColourLines.back(), "*");
}

TEST(OpenAirTables, DefaultClassTableHoldsEveryDefaultCode) {
    const ClassTable table = defaultClassTable();
    for (std::size_t row = 0; row < kTypeCount; ++row) {
        // Going cell by cell lets a failure name its row and column.
        for (std::size_t column = 0; column < kClassCount; ++column)
            EXPECT_EQ(table[row][column], DefaultClassMap[row][column]) << row << "," << column;
    }
}

}  // namespace
}  // namespace kestrove
