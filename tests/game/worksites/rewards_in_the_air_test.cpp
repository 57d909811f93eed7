/*
 * Leaves a level while rubble, wood and money are still on their way as tokens. The wallet has to
 * end up with each amount once, and no animation or token may be left behind.
 */
#include "engine/ecs/world.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/tokens/extracted_resource.h"
#include "game/worksites/tokens/extracted_resources.h"
#include "game/worksites/tokens/tokens_components.h"
#include "tests/game/flow/flow_support.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

TEST(RewardsInTheAir, ArePaidOnceOnLeavingAndNoTokenStaysOverTheMap) {
    // So slow that nothing arrives by itself.
    Playground play(LevelWith(SiteAt(3.0f)),
                    {.sceneOverrides = R"({"Ecs/Worksites": {"components": {
        "systems::RuinsPieceFlyAnimation": {"delay": 100},
        "systems::BuildingRewardAnimation": {"interval": 100},
        "systems::ExtractedResourceAnimation": {"delayMin": 100, "delayMax": 100},
        "systems::ExtractedResourceFlyToBuildingAnimation": {"duration": 100}}}})"});
    const int money = play.Resource("money").Value();
    play.Resource("rubble").Add(8);
    play->extractedResources->woodPool->Get().Play({}, 5, true);
    ASSERT_TRUE(play.RunUntil([&] { return Site(play).IsBuildingFinished(); }));
    // The building has taken all 8 rubble, while the 6 from the ruins are still held back by the
    // delay. The 6 found after the restart are therefore the pieces' own pay.
    ASSERT_EQ(play.Resource("rubble").Value(), 0);

    GoToMap(play);
    EXPECT_FALSE(play.GetWorld().Filter<components::BuildingRewardAnimation>().Any());
    EXPECT_FALSE(
        play.GetWorld().Filter<components::ExtractedResourceFlyToBuildingAnimation>().Any());
    EXPECT_FALSE(play->extractedResources->Object().FindFirst<ExtractedResource>());

    // Reading the wallet after a restart shows that the amounts paid on leaving were saved too,
    // and not paid again on loading.
    play.Restart();
    EXPECT_EQ(play.Resource("rubble").Value(), 6);
    EXPECT_EQ(play.Resource("wood").Value(), 5);
    EXPECT_EQ(play.Resource("money").Value(), money + 20);
}

}  // namespace
}  // namespace rebloom
