// The map's look: every class colour told apart at a glance, seen normally and with red-green
// colour blindness, and the latitude limits' labels placed where they can be read whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColourVision.h"
#include "map/Scene.h"

namespace kestrove::testing {
namespace {

// The measure first: CIEDE2000 against rows of Sharma, Wu and Dalal's test data (2005), and
// the simulations keep the greys grey.
TEST(ColourVision, TheMeasureAndTheSimulationsHoldTheirReferenceValues) {
    const struct {
        Lab one, two;
        double difference;
    } rows[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(ciede2000(row.one, row.two), row.difference, 1e-4) << row.difference;
        EXPECT_NEAR(ciede2000(row.two, row.one), row.difference, 1e-4) << row.difference;
    }
    const Lab red = labOf({255, 0, 0});
    EXPECT_NEAR(red.L, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
    // A red and a green far apart to normal vision come together as each kind of red-green
    // colour blindness confuses them; a grey stays as it was.
    const struct {
        Vision vision;
        Colour red, green;
    } confused[] = {{Vision::Deuteranopia, {200, 0, 0}, {110, 110, 0}},
                    {Vision::Protanopia, {220, 0, 0}, {0, 90, 0}}};
    for (const auto& c : confused) {
        EXPECT_GT(ciede2000(labOf(c.red), labOf(c.green)), 40);
        EXPECT_LT(ciede2000(labOf(c.red, c.vision), labOf(c.green, c.vision)), 3);
        EXPECT_NEAR(ciede2000(labOf({128, 128, 128}, c.vision), labOf({128, 128, 128})), 0, 0.05);
    }
}

struct Named {
    std::string name;
    Colour colour;
};

std::vector<Named> mapColours() {
    std::vector<Named> colours;
    for (const ClassStyle& style : kClassStyles)
        colours.push_back({std::string(style.Label), style.Rgb});
    colours.push_back({"a class the palette lacks", kUnknownClassColour});
    colours.push_back({"the home club", kHomeClubColour});
    return colours;
}

// Each class's outline and swatch against every other, and against the land and the sea it
// is drawn on.
TEST(MapPalette, EveryTwoClassesDifferClearlyAlsoWithRedGreenColourBlindness) {
    constexpr double kClearly = 11.5, kOnTheMap = 20;
    const std::vector<Named> colours = mapColours();
    const Named grounds[] = {{"the land", {0xf3, 0xef, 0xe4}}, {"the sea", {0xdf, 0xea, 0xf2}}};
    const struct {
        Vision vision;
        const char* name;
    } visions[] = {{Vision::Normal, "normal vision"},
                   {Vision::Deuteranopia, "deuteranopia"},
                   {Vision::Protanopia, "protanopia"}};
    for (const auto& seen : visions) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Lab one = labOf(colours[i].colour, seen.vision);
            for (std::size_t j = i + 1; j < colours.size(); ++j)
                EXPECT_GE(ciede2000(one, labOf(colours[j].colour, seen.vision)), kClearly)
                    << colours[i].name << " and " << colours[j].name << ", " << seen.name;
            for (const Named& ground : grounds)
                EXPECT_GE(ciede2000(one, labOf(ground.colour, seen.vision)), kOnTheMap)
                    << colours[i].name << " on " << ground.name << ", " << seen.name;
        }
    }
}

// A parallel running east, lower in the middle as a parallel on the map is, and the part of
// the map in sight around it.
TEST(LimitLabels, StandOnTheirLineWhereItFirstComesInSightWithRoom) {
    LatitudeLimit limit;
    limit.line = {{0, 110}, {100, 100}, {200, 95}, {300, 100}, {400, 110}};
    const struct {
        const char* what;
        LabelSide side;
        MapBox seen;
        std::optional<MapPoint> place;
    } cases[] = {
        {"all in sight: its west end", LabelSide::Below, {0, 0, 400, 200, false}, MapPoint{0, 110}},
        {"the west end above the top: where the line comes down into sight",
         LabelSide::Below,
         {0, 0, 400, 105, false},
         MapPoint{100, 100}},
        {"no room below it before the bottom",
         LabelSide::Below,
         {0, 105, 400, 200, false},
         std::nullopt},
        {"above it, its west end too near the top",
         LabelSide::Above,
         {0, 0, 400, 115, false},
         MapPoint{100, 100}},
        {"too near the east edge for the label's width",
         LabelSide::Below,
         {350, 0, 400, 200, false},
         std::nullopt},
        {"the line wholly above the map in sight",
         LabelSide::Below,
         {0, 0, 400, 90, false},
         std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<MapPoint> place = limitLabelPlace(limit, c.side, c.seen, 40, 10);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.what;
        if (place) {
            EXPECT_EQ(place->x, c.place->x) << c.what;
            EXPECT_EQ(place->y, c.place->y) << c.what;
        }
    }
}

}  // namespace
}  // namespace kestrove::testing
