/*
 * Finishes a site one unit from the player, who has a wall behind, and expects the plot to become
 * buildable with the player over three units away.
 */
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

TEST(Plot, FreesWhoeverIsHemmedInOnIt) {
    Playground play(LevelWith(SiteAt(1.0f) + R"(, {"layer": "Obstacle", "position": [0, 1, -1.5],
                                     "components": {"BoxCollider": {"size": [12, 2, 0.5]}}})"));
    Site(play).FinishCleaning();
    const BuildingCell& plot = *Site(play).createdBuildingCell;

    play.Run(2500ms);
    ASSERT_FALSE(plot.AllowToBuild());
    EXPECT_TRUE(play.RunUntil([&] { return plot.AllowToBuild(); }, 2s));
    EXPECT_GT(FlatDistance(play.Player(), plot.Position()), 3.0f);
}

}  // namespace
}  // namespace rebloom
