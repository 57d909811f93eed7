/*
 * Checks how an upgrade's level rises, how a skin adds to it and what the health upgrade does to
 * the player. Tests with exact prices or limits replace the power upgrade's data through
 * WithFourPowerLevels, so they do not depend on the shipped balance.
 */
#include "game/core/upgrades/upgrades.h"

#include "engine/particles/particle_system.h"
#include "game/core/skins.h"
#include "game/squad/characters/character.h"
#include "game/squad/health/character_health.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

// Four entries make 3 the last index. The price belongs to the level being bought, so the first
// step, from index 0 to 1, costs 60.
PlaygroundOptions WithFourPowerLevels() {
    return {.files = {{"data/upgrades/power.json", R"({
        "type": "assets::Upgrade", "upgradeId": 1, "upgradeName": "power",
        "upgradeNameForMetrica": "axe",
        "levels": {"list": [{"iValue": 1}, {"price": 60}, {"price": 50}, {"price": 30}]}})"}}};
}

TEST(Upgrade, RisesNoFurtherThanItsLastLevel) {
    Playground play("flat", WithFourPowerLevels());
    Upgrade& power = *play->upgrades->power;
    EXPECT_FALSE(power.CanBuy(59));
    EXPECT_TRUE(power.CanBuy(60));
    EXPECT_EQ(power.GetCount(100), 2);

    power.OnRewarded(true);
    EXPECT_EQ(power.currentLevelIndex, 0);
    // Five calls from index 0 stop at 3, and only the three that raised the level send an event.
    // The event uses the name "axe" from upgradeNameForMetrica.
    for (int i = 0; i < 5; ++i) {
        power.OnRewarded(false);
    }
    EXPECT_EQ(power.currentLevelIndex, 3);
    EXPECT_FALSE(power.CanBuy(1000));
    ASSERT_EQ(play.Events("upgrade").size(), 3u);
    EXPECT_THAT(play.Events("upgrade").back(), testing::ContainsRegex("axe.*4"));
}

TEST(Upgrade, ASkinLiftsTheLevelInForceButNotTheOneBought) {
    Playground play("flat", WithFourPowerLevels());
    Upgrade& power = *play->upgrades->power;
    assets::ShopSkin skin;
    // Power is listed twice and both entries count: 0 + 1 + 1 = 2. After two purchases the sum
    // would be 4, but it is held at 3, while IsMaxLevel goes by the bought index, 2.
    skin.increaseUpgradeLevels = {
        {power.upgrade, 1}, {play->upgrades->speed->upgrade, 1}, {power.upgrade, 1}};
    play->skins->selectedSkin = &skin;
    EXPECT_EQ(power.CurrentLevelIndexWithSkinUpgrade(), 2);

    power.DoUpgrade();
    power.DoUpgrade();
    EXPECT_EQ(power.CurrentLevelIndexWithSkinUpgrade(), 3);
    EXPECT_FALSE(power.IsMaxLevel());
}

TEST(Upgrade, HealthRefillsThePlayerUnderItsOwnEffect) {
    Playground play;
    // Moves the player away from the start, so an effect that stayed there would fail the distance
    // check below.
    play.Steer(east, 1s);
    play.GetPlayer().health->currentHealth = 10;
    play->upgrades->healthUpgrade->DoUpgrade();

    EXPECT_EQ(play.GetPlayer().health->currentHealth, 120);
    const ParticleSystem& effect = *play->upgrades->healthUpgradeEffect.particles;
    EXPECT_TRUE(effect.IsAlive());
    EXPECT_LT(FlatDistance(effect.Position(), play.Player()), 0.1f);
    EXPECT_FALSE(play->upgrades->powerUpgradeEffect.particles->IsAlive());
}

}  // namespace
}  // namespace rebloom
