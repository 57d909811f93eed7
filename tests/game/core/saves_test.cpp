/*
 * Checks what reaches the store, when it gets there and what a later start makes of it. Timing and
 * loading are tested in a running Playground, whose store is filled beforehand or read afterwards.
 * The cases about sudden death go through KilledAfter, which plays in a forked process and hands
 * back the values left on disk.
 */
#include "game/core/saves/saves.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "game/core/levels.h"
#include "game/core/upgrades/upgrades.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/flow/win/win.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

/// Plays in a process of its own and kills that the moment `script` returns, giving the disk only
/// the time to take what it has been handed. Returns the store that the next start finds.
StoredValues KilledAfter(const std::function<void(Playground&)>& script) {
    // The directory belongs to the parent, because the killed child runs no destructors.
    // Expectations that fail inside `script` count only in the child, so callers check the
    // returned values instead.
    const TemporaryDirectory remains;
    const pid_t game = fork();
    if (game == 0) {
        setenv("TMPDIR", remains.Path().c_str(), true);
        Playground play;
        // The link gives the parent a fixed path to a data directory whose own name only the child
        // knows.
        std::filesystem::create_symlink(play.DataDirectory(), remains.Path() / "data");
        script(play);
        play.Store().WaitForDisk();
        // SIGKILL cannot be caught, so no destructor or exit handler can save anything more.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status));
    return Preferences::Open(remains.Path() / "data")->All();
}

TEST(AutoSave, WritesTheWholeLevelAtItsIntervalButOnlyWhileItIsPlayable) {
    Playground play("flat", {.config = R"({"autoSaveInterval": 2})"});
    play.Resource("wood").Add(3);
    play.Run(1.9s);
    EXPECT_FALSE(play.Store().HasKey("level_1"));

    // The pause also starts the count again: 1.9 s before it and 1.9 s after it make 3.8 s, well
    // over the interval of 2 s, and still nothing is written. Another 0.2 s brings the second
    // stretch to 2.1 s, and the save appears.
    play->win->allow = false;
    play.Run(3s);
    play->win->allow = true;
    play.Run(1.9s);
    EXPECT_FALSE(play.Store().HasKey("level_1"));

    ASSERT_TRUE(play.RunUntil([&] { return play.Store().HasKey("level_1"); }, 0.2s));
    EXPECT_THAT(play.Store().GetString("resources_1"),
                testing::StartsWith(R"({"collectableResources":[{"id":1,"value":0},)"
                                    R"({"id":2,"value":0},{"id":3,"value":3},)"));
}

TEST(Saves, AKillFindsAllOfAnAutosaveOrNoneOfIt) {
    // Both save methods have run here, but no frame ends after them, so none of the four keys may
    // be on disk.
    const StoredValues cutShort = KilledAfter([](Playground& play) {
        play->saves->SaveUpgrades();
        play->saves->SaveLevelProgress();
    });
    const StoredValues whole = KilledAfter([](Playground& play) {
        std::ignore = play.RunUntil([&] { return play.Store().HasKey("level_1"); });
    });
    for (const char* key : {"global_upgrade_power", "level_1", "resources_1", "1_trees"}) {
        EXPECT_FALSE(cutShort.contains(key)) << key;
        EXPECT_TRUE(whole.contains(key)) << key;
    }
}

TEST(Saves, AKillFindsAPurchaseWithItsPaymentOrNeither) {
    for (const bool endsFrame : {false, true}) {
        const StoredValues found = KilledAfter([&](Playground& play) {
            play.Resource("money").Add(50);
            // This frame puts the 50 on disk. The payment of 20 and the upgrade then share one
            // frame: killed before its end, the store has 50 and no upgrade; killed after it, 30
            // and the upgrade.
            play.RunFrames();
            play.Resource("money").Remove(20);
            play->upgrades->power->DoUpgrade();
            play.RunFrames(endsFrame ? 1 : 0);
        });
        EXPECT_EQ(found.at("global_collectable_resource_1"), StoredValue(endsFrame ? 30 : 50));
        EXPECT_EQ(found.contains("global_upgrade_power"), endsFrame);
    }
}

TEST(Saves, LoadsOnlyWhatMakesSense) {
    Playground play("flat", {.store = [](Preferences& store) {
                        store.SetInt("global_upgrade_power", -3);
                        store.SetInt("global_upgrade_speed", 1000);
                        // Money is a global resource, so the 500 under id 1 of a level's record is
                        // ignored. The -4 becomes 0, the 9 is taken as it is, and the unknown id
                        // 77 does no harm.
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
                        // One record is cut off in the middle, the other is valid JSON of the
                        // wrong shape. Each gives one warning and is kept word for word under its
                        // key with ".damaged" added.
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
    // With the flag off, SaveLevel stores upgrades under the level's own prefix. It is on again
    // before ClearLevel, which must remove those keys all the same.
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
