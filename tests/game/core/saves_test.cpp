#include "game/core/saves/saves.h"

#include "game/core/levels.h"
#include "game/core/upgrades/upgrades.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/flow/win/win.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

/// The store that the next start would find if the process were killed now.
StoredValues AfterAKill(const Playground& play) {
    play.Store().WaitForDisk();
    const TemporaryDirectory copy;
    std::filesystem::copy(play.DataDirectory(), copy.Path());
    return Preferences::Open(copy.Path())->All();
}

TEST(AutoSave, WritesTheWholeLevelAtItsIntervalButOnlyWhileItIsPlayable) {
    Playground play("flat", {.config = R"({"autoSaveInterval": 2})"});
    play.Resource("wood").Add(3);
    play.Run(1.9s);
    EXPECT_FALSE(play.Store().HasKey("level_1"));

    play->win->allow = false;
    play.Run(3s);
    play->win->allow = true;
    play.Run(1.9s);
    EXPECT_FALSE(play.Store().HasKey("level_1"));

    ASSERT_TRUE(play.RunUntil([&] { return play.Store().HasKey("level_1"); }, 0.2s));
    const StoredValues onDisk = AfterAKill(play);
    for (const char* key : {"level_1", "resources_1", "1_trees", "global_upgrade_power"}) {
        EXPECT_TRUE(onDisk.contains(key)) << key;
    }
    EXPECT_THAT(play.Store().GetString("resources_1"),
                testing::StartsWith(R"({"collectableResources":[{"id":1,"value":0},)"
                                    R"({"id":2,"value":0},{"id":3,"value":3},)"));
}

TEST(Saves, AKillFindsAPurchaseWithItsPaymentOrNeither) {
    Playground play;
    play.Resource("money").Add(50);
    play.RunFrames();
    const StoredValues before = AfterAKill(play);

    play.Resource("money").Remove(20);
    EXPECT_EQ(AfterAKill(play), before);

    play->upgrades->power->DoUpgrade();
    play.RunFrames();
    const StoredValues after = AfterAKill(play);
    EXPECT_EQ(after.at("global_collectable_resource_1"), StoredValue(30));
    EXPECT_EQ(after.at("global_upgrade_power"), StoredValue(1));
}

TEST(Saves, LoadsOnlyWhatMakesSense) {
    Playground play("flat", {.store = [](Preferences& store) {
                        store.SetInt("global_upgrade_power", -3);
                        store.SetInt("global_upgrade_speed", 1000);
                        store.SetString("resources_1", R"({"collectableResources":[
                            {"id":1,"value":500},{"id":2,"value":-4},{"id":3,"value":9},
                            {"id":77,"value":1}]})");
                    }});

    EXPECT_EQ(play->upgrades->power->currentLevelIndex, 0);
    EXPECT_EQ(play->upgrades->speed->currentLevelIndex, play->upgrades->speed->LastLevelIndex());
    EXPECT_EQ(play.Resource("money").Value(), 0);
    EXPECT_EQ(play.Resource("rubble").Value(), 0);
    EXPECT_EQ(play.Resource("wood").Value(), 9);
}

TEST(Saves, SetsADamagedRecordAsideWithOneWarning) {
    const LogCapture log;
    Playground play("flat", {.store = [](Preferences& store) {
                        store.SetString("level_1", R"({"isCompleted":tr)");
                        store.SetString("resources_1", "[1]");
                    }});

    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 2u);
    EXPECT_EQ(play.Store().GetString("level_1.damaged"), R"({"isCompleted":tr)");
    EXPECT_EQ(play.Store().GetString("resources_1.damaged"), "[1]");
}

TEST(Saves, ClearingALevelTakesItsOwnUpgradesButNotTheGlobalOnes) {
    Playground play;
    Saves& saves = *play->saves;
    play->upgrades->power->DoUpgrade();
    saves.globalUpgrades = false;
    saves.SaveLevel();
    EXPECT_EQ(play.Store().GetInt("1_upgrade_power"), 1);

    saves.globalUpgrades = true;
    saves.ClearLevel(*play->levels->current);
    for (const char* key : {"1_upgrade_power", "level_1", "resources_1", "1_trees"}) {
        EXPECT_FALSE(play.Store().HasKey(key)) << key;
    }
    EXPECT_EQ(play.Store().GetInt("global_upgrade_power"), 1);
}

}  // namespace
}  // namespace rebloom
