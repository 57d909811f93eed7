/*
 * Covers what happens when a site's own heap cannot cover its price: arrows point to heaps left
 * half cleared, and missing rubble is converted to wood once none can be earned. The conversion
 * looks at all heaps and the wallet, so the tests empty FarSite and set the rubble by hand.
 */
#include "game/worksites/construction/building_resources_counter.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

/// The site's three pieces give 6 of the 10 rubble.
constexpr std::string_view dearerThanItsHeap = R"("buildingPrice": {"prices": [
    {"collectableResource": "data/resources/rubble", "price": 10},
    {"collectableResource": "data/resources/wood", "price": 1}]})";

// Amounts follow the order of the price lines, here rubble then wood, and include lines that are
// down to 0.
std::vector<int> PriceShown(const Playground& play) {
    std::vector<int> amounts;
    for (const auto& item : Site(play).buildingResourcesCounter->items) {
        amounts.push_back(item->targetValue);
    }
    return amounts;
}

TEST(AlertArrows, ShowOnlyOverAHeapThatWasBegunAndLeft) {
    Playground play(LevelWith(SiteAt(12.0f)));
    const SceneObject& arrow = play.Object("Site/AlertArrow");
    play.Run(0.5s);
    EXPECT_FALSE(arrow.IsActive());

    ASSERT_TRUE(play.WalkTo({0, 0, 10}));
    ASSERT_TRUE(play.RunUntil([&] { return Site(play).touchedByCharacter; }));
    // Touching the heap is not enough: the arrow waits until the player has walked away.
    EXPECT_FALSE(arrow.IsActive());
    ASSERT_TRUE(play.WalkTo({0, 0, 0}));
    EXPECT_TRUE(arrow.IsActive());

    SkipToPlot(Site(play));
    play.RunFrames();
    EXPECT_FALSE(arrow.IsActive());
}

TEST(Compensation, AsksForWoodOnceNoRubbleIsLeftToEarnAndRemembersIt) {
    Playground play(LevelWith(SiteAt(2.0f, dearerThanItsHeap)));
    ASSERT_TRUE(play.RunUntil([&] { return PriceShown(play)[0] == 4; }));
    play.Run(2s);
    EXPECT_EQ(PriceShown(play), (std::vector{4, 1})) << "the far heap still has rubble";

    SkipToPlot(play.Get<Ruins>("FarSite"));
    play.Run(1.1s);
    // The 4 missing rubble turn into 4 wood on top of the 1 asked for.
    EXPECT_EQ(PriceShown(play), (std::vector{0, 5}));

    play->saves->SaveLevel();
    play.Restart();
    // The conversion is saved as a negative wood investment, so 1 - (-4) = 5 is still owed and 9
    // wood leaves 4.
    EXPECT_EQ(Site(play).GetBuilding()->investedResources.GetValue(play.Resource("wood")), -4);
    play.Resource("wood").Set(9);
    ASSERT_TRUE(play.RunUntil([&] { return Site(play).IsBuildingFinished(); }));
    EXPECT_EQ(play.Resource("wood").Value(), 4);
}

TEST(Compensation, ChangesThePriceOverAnEmptyPlotButNotWhileTheWalletHasRubble) {
    Playground play(LevelWith(SiteAt(15.0f, dearerThanItsHeap)));
    SkipToPlot(Site(play));
    SkipToPlot(play.Get<Ruins>("FarSite"));
    play.Resource("rubble").Set(1);
    play.Run(2s);
    // No heap has rubble left, but a single one in the wallet blocks the conversion.
    EXPECT_EQ(PriceShown(play), (std::vector{10, 1}));

    play.Resource("rubble").Set(0);
    play.Run(1.1s);
    // Nothing was paid yet, so all 10 rubble convert: 1 + 10 = 11 wood.
    EXPECT_EQ(PriceShown(play), (std::vector{0, 11}));
}

}  // namespace
}  // namespace rebloom
