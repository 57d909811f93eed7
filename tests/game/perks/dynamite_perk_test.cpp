/*
 * Drives the dynamite perk through whole played levels: its wave fells what lies within its
 * radius, a felled tree brings the offer, and the wave is cleared away with its level. The tests
 * let the simulated clock run a fixed time or until a condition holds, then read the perk's
 * fields, the world's components and the trees.
 */
#include "game/perks/dynamite_perk_cloud.h"
#include "game/perks/perks_components.h"
#include "game/worksites/trees/tree.h"
#include "tests/game/perks/offers.h"

namespace rebloom {
namespace {

TEST(DynamitePerk, ShowsWhatIsInReachAndThenFlattensJustThat) {
    // With a radius of 12, the tree placed 11 from the origin has to fall and the one placed 13
    // from it, on the other side, has to stand.
    PlaygroundOptions options = WithAllPerks();
    options.sceneOverrides = R"({"Perks": {"components": {"DynamitePerk": {"radius": 12}}}})";
    Playground play(LevelWith(SiteAt(12.0f) + R"(,
        {"template": "worksites/test_tree", "name": "Near", "position": [11, 0, 0]},
        {"template": "worksites/test_tree", "name": "Beyond", "position": [-13, 0, 0]})"),
                    options);
    DynamitePerk& perk = *play->perks->dynamitePerk;
    Take(play, perk);
    EXPECT_TRUE(perk.radiusVisualization->Object().IsActive());
    EXPECT_EQ(perk.cloud->woodCurrentValue, 10);
    EXPECT_EQ(perk.cloud->ruinsCurrentValue, 4);  // the piece on top is no target yet

    ASSERT_TRUE(play.RunUntil([&] { return !perk.isActive; }, 1s));
    play.RunFrames(2);
    EXPECT_TRUE(play.Get<Tree>("Near").IsStanding()) << "the wave takes time to get there";
    play.Run(3s);
    EXPECT_FALSE(play.Get<Tree>("Near").IsStanding());
    EXPECT_TRUE(play.Get<Tree>("Beyond").IsStanding());
    EXPECT_EQ(play.Resource("rubble").Value(), 6);
    EXPECT_FALSE(perk.radiusVisualization->Object().IsActive());
    EXPECT_FALSE(play.GetWorld().Filter<components::DynamitePerkExplosionWave>().Any());
}

TEST(DynamitePerk, IsIntroducedByAFelledTreeAndOnlyThenComesByChance) {
    Playground play(LevelWith(R"({"template": "worksites/test_tree", "position": [0, 0, 1.5]},
                     {"template": "worksites/test_tree", "position": [2, 0, 1.5]})"),
                    WithPerk("dynamite", R"("triggeringType": "byEvent", "triggeringСhance": 1,
                                "triggerByChoppingTree": 1)"));
    Perk& perk = *play->perks->dynamitePerk;
    ASSERT_TRUE(play.RunUntil([&] { return perk.isActive; }));
    EXPECT_EQ(play.GetLocation().trees[0]->currentHealth, 0);

    // Withdrawing the first offer lets a second one show. It must come by chance, which is set to
    // 1, since the other tree still has health and so no second felling can have caused it.
    perk.Deactivate();
    EXPECT_TRUE(play.RunUntil([&] { return perk.isActive; }, 5s));
    EXPECT_GT(play.GetLocation().trees[1]->currentHealth, 0);
}

TEST(DynamitePerk, NoWaveOutlivesItsLevel) {
    Playground play;
    // The wave is created directly, with no offer or tap, and no time runs before the unloading,
    // so it cannot have ended by itself.
    play->perks->dynamitePerk->CreateExplosionWave();
    play->characters->UnloadPlayer();
    play->locations->UnloadLocation();
    EXPECT_FALSE(play.GetWorld().Filter<components::DynamitePerkExplosionWave>().Any());
}

}  // namespace
}  // namespace rebloom
