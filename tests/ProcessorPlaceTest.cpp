// A processor of its own for each busy thread of a run: which one is chosen, and that the
// thread is kept there only while its place lives.
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "base/PlatformFile.h"
#include "base/ProcessorPlace.h"

namespace kestrove {
namespace {

TEST(ProcessorPlace, ChoosesTheThreadsOwnProcessorElseTheNextFreeOne) {
    const std::vector<int> five{0, 2, 4, 6, 8};
    struct Case {
        const char* what;
        std::vector<int> allowed, held;
        int current;
        std::optional<int> chosen;
    };
    const Case cases[] = {
        {"its own, free", five, {}, 4, 4},
        {"its own held: the next", five, {4}, 4, 6},
        {"the next ones held: round to the first", five, {6, 8}, 6, 0},
        {"not allowed where it runs: the first free", five, {0}, 5, 2},
        {"the platform does not say where it runs", five, {}, -1, 0},
        {"every one held", five, five, 2, std::nullopt},
        {"too few to keep any", {0, 1, 2, 3}, {}, 1, std::nullopt},
        {"none known", {}, {}, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(chooseProcessor(c.allowed, c.held, c.current), c.chosen);
    }
}

// Where the platform keeps threads on processors and has enough of them.
TEST(ProcessorPlace, KeepsThreadsApartOnlyWhileTheirPlacesLive) {
    const std::vector<int> before = allowedProcessors();
    if (before.size() < kLeastProcessors)
        GTEST_SKIP() << "fewer than " << kLeastProcessors << " processors to keep threads on";
    std::optional<int> mine, other;
    {
        const ProcessorPlace place;
        ASSERT_TRUE(place.processor());
        mine = place.processor();
        EXPECT_EQ(allowedProcessors(), std::vector<int>{*mine});
        {
            // A thread kept already stays where it is.
            const ProcessorPlace again;
            EXPECT_FALSE(again.processor());
            EXPECT_EQ(allowedProcessors(), std::vector<int>{*mine});
        }
        EXPECT_EQ(allowedProcessors(), std::vector<int>{*mine});
        std::thread([&] {
            const ProcessorPlace place;
            other = place.processor();
        }).join();
    }
    ASSERT_TRUE(other);
    EXPECT_NE(*other, *mine);
    EXPECT_EQ(allowedProcessors(), before);
}

}  // namespace
}  // namespace kestrove
