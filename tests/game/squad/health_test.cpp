/*
 * Checks how areas on the ground hurt and heal the characters that stand on them. The fixture
 * shortens the timing of both systems so that ticks fall on known seconds, and the tests teleport
 * the player onto an area, run the game for a set time and read the health. Death, restoring and
 * the pooled healing effect are followed from there. The last test leaves the fixture aside and
 * counts many overlapping areas.
 */
#include "engine/particles/particle_system.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/flow/win/game_player_death.h"
#include "game/flow/win/win.h"
#include "game/squad/health/character_death.h"
#include "game/squad/health/character_health.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/squad/health/character_receive_area_healing.h"
#include "game/squad/health/health_systems.h"
#include "game/ui/effects/effects.h"
#include "game/ui/effects/particle_systems_pool.h"
#include "tests/game/squad/squad_support.h"

namespace rebloom {
namespace {

/// Harmful ground lies 12 to the north and healing ground 12 to the south, each 5 in radius. Both
/// tick first after 3 s, and then every second.
class GroundAreas : public testing::Test {
protected:
    GroundAreas() {
        auto& damage = play->ecs->Get<systems::CharacterReceiveAreaDamageSystem>();
        auto& healing = play->ecs->Get<systems::CharacterReceiveAreaHealingSystem>();
        // The first tick comes after the delay plus one interval, 2 + 1 = 3 s. The body runs after
        // play has been built, although that member is declared further down.
        damage.delayBeforeStartDamage = healing.delayBeforeStartHealing = 2.0f;
        damage.damageInterval = healing.healingInterval = 1.0f;
    }

    static constexpr Vec3 harmful = north * 12.0f;
    static constexpr Vec3 healing = south * 12.0f;

    // At the harmful point the frost and both infection copies overlap, so a tick there costs 3 +
    // 5 + 5 = 13.
    Playground play{FlatWith(R"(
        {"template": "worksites/areas/frost", "position": [0, 0, 12],
         "components": {"TextureAreaDamage": {"damage": 3}}},
        {"template": "worksites/areas/infection", "copies": [[0, 0, 12], [0, 0, 12.5]],
         "components": {"TextureAreaDamage": {"damage": 5}}},
        {"template": "worksites/areas/healing", "position": [0, 0, -12],
         "components": {"TextureAreaHealing": {"healing": 8}}})")};
    Character& player = play.GetPlayer();
    // Refers into the loaded player, so it must not be used once that player is unloaded.
    int& health = player.health->currentHealth;
};

TEST_F(GroundAreas, HurtAfterADelayAndAddUpUnlessResisted) {
    player.Teleport(harmful);
    play.Run(2.9s);
    EXPECT_EQ(health, 100);
    // This takes the time to 3.2 s, just past the first tick: 100 - 13 = 87. With the resistance
    // only the frost counts in the next one: 87 - 3 = 84.
    play.Run(0.3s);
    EXPECT_EQ(health, 87);

    player.receiveAreaDamage->infectionResistance = true;
    play.Run(1s);
    EXPECT_EQ(health, 84);
}

TEST_F(GroundAreas, StartTheDelayAgainAfterAnyBreak) {
    player.Teleport(harmful);
    play.Run(2.5s);
    player.Teleport({});
    // One frame off the area is enough of a break. The three stays of 2.5 s add up to 7.5 s, but
    // none reaches the 3 s that a first tick needs.
    play.RunFrames();
    player.Teleport(harmful);
    play.Run(2.5s);
    play->win->allow = false;
    play.RunFrames();
    play->win->allow = true;
    play.Run(2.5s);
    EXPECT_EQ(health, 100);
}

TEST_F(GroundAreas, KeepFollowersOutAndFellThePlayerUntilRestored) {
    const Character& worker = RecruitWorker(play, east * 12.0f);
    player.Teleport(harmful);
    // The first tick of 13 is more than the health left, which must stop at 0 and not go below.
    health = 1;
    ASSERT_TRUE(play.RunUntil([&] { return play->playerDeath->isPlayerDead; }, 4s));
    // A fallen player does not obey the stick, and the worker stays where it was instead of
    // following onto the harmful ground.
    play.Steer(east, 1.5s);
    EXPECT_EQ(health, 0);
    EXPECT_LT(Distance(play.Player(), harmful), 0.1f);
    EXPECT_LT(Distance(worker.Position(), east * 12.0f), 0.1f);

    player.death->Restore();
    // A single frame has to be enough for the player to stand at the spawn point with full health
    // and the worker beside it.
    play.RunFrames();
    EXPECT_FALSE(play->playerDeath->isPlayerDead);
    EXPECT_EQ(health, 100);
    EXPECT_LT(Distance(play.Player(), play.Find("Spawn")), 0.1f);
    EXPECT_LT(Distance(worker.Position(), play.Player()), 3.0f);
}

TEST_F(GroundAreas, HealUpToTheMaximumWithAnEffectMeanwhile) {
    player.Teleport(healing);
    health = 90;
    play.Run(3.2s);
    EXPECT_EQ(health, 98);
    EXPECT_GE(player.receiveAreaHealing->healingEffectIndex, 0);
    play.Run(1s);
    // A second full tick would give 106, so the maximum cuts it to 100. The index of -1 means that
    // no effect is held any more.
    EXPECT_EQ(health, 100);
    EXPECT_EQ(player.receiveAreaHealing->healingEffectIndex, -1);
}

TEST_F(GroundAreas, GetTheirEffectBackFromAPlayerWhoIsRemovedWhileHealing) {
    player.Teleport(healing);
    health = 1;
    // The effect begins before the first tick at 3 s, so it is already running here.
    play.Run(0.5s);
    const int index = player.receiveAreaHealing->healingEffectIndex;
    // The pool owns the effect, so this reference stays usable after the player is gone.
    const ParticleSystem& effect = *play->effects->healingPool->pool.at(index);
    ASSERT_TRUE(effect.IsAlive());

    play->characters->UnloadPlayer();
    EXPECT_TRUE(play.RunUntil([&] { return !effect.IsAlive(); }, 5s));
}

/// A character can stand on as many overlapping areas as the ground probe reports, not just ten.
TEST(GroundAreaRecords, KeepEveryOverlapThatTheProbeFinds) {
    std::string copies;
    for (int i = 0; i < 15; ++i) {
        // The centres run from 12.0 to 13.4 in steps of 0.1, so the player at 12 stands well
        // inside all fifteen.
        copies += fmt::format("{}[0, 0, {}]", i > 0 ? ", " : "", 12.0f + 0.1f * i);
    }
    Playground play{FlatWith(fmt::format(
        R"({{"template": "worksites/areas/frost", "copies": [{}],
             "components": {{"TextureAreaDamage": {{"damage": 1}}}}}})",
        copies))};
    Character& player = play.GetPlayer();
    player.Teleport(north * 12.0f);
    play.RunFrames();
    EXPECT_EQ(player.receiveAreaDamage->Areas().size(), 15u);

    int& health = player.health->currentHealth;
    // Waiting stops at the first loss, so 85 shows that the fifteen areas of 1 damage took effect
    // in the same tick.
    ASSERT_TRUE(play.RunUntil([&] { return health < 100; }, 10s));
    EXPECT_EQ(health, 85);
}

}  // namespace
}  // namespace rebloom
