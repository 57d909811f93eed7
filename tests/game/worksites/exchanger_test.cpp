/*
 * Tests a finished exchanger building, mostly a sawmill, from a queued payout to the resources
 * landing in the wallet. A trade starts the animation and queues its output; the round then closes
 * to investment, pays what was queued and opens again, and a payout queued too late gets the next
 * round. Saving is tied to the same cycle, so a save never catches a payment whose payout is still
 * pending. Tests use allowInvestment to find the edges of a round and isPlaying for the end of the
 * whole animation.
 */
#include "engine/particles/particle_system.h"
#include "game/core/game_config.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/ui/widgets/saw.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/exchanger/building_exchanger_animation.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

class Sawmill : public testing::Test {
protected:
    // Loads the site as already completed, so no test has to build it. The play member is
    // initialized before this body runs, although it is declared further down.
    Sawmill() { Site(play).SetSaveData(Site(play).GetSaveDataAsCompleted()); }

    BuildingExchanger& Exchanger() { return *Site(play).GetBuilding()->buildingExchanger; }
    int Planks() { return play.Resource("planks").Value(); }

    // Queues a payout without taking any payment, so tests that care about the cost must subtract
    // it themselves.
    void Trade(int planks) {
        Exchanger().buildingExchangerAnimation->StartAnimation();
        Exchanger().GetExchangedResources().Add(play.Resource("planks"), planks);
    }

    bool RunUntilIdle() {
        return play.RunUntil([&] { return !IsAnyExchangerPlaying(play.GetGame()); });
    }

    Playground play{LevelWith(SiteAt(10.0f, R"("buildingPrefab": "worksites/buildings/sawmill")"))};
};

TEST_F(Sawmill, IsTouchedWhileThePlayerStandsAtIt) {
    play.WalkTo({0.0f, 0.0f, 5.5f});
    EXPECT_TRUE(play.RunUntil([&] { return Exchanger().isTouched; }, 2s));
    play.HoldStick(north);
    play.RunFrames(5);
    EXPECT_FALSE(Exchanger().isTouched);
}

TEST_F(Sawmill, PaysTradesMadeInQuickSuccessionTogether) {
    Trade(5);
    play.Run(0.5s);
    Trade(7);
    EXPECT_TRUE(play.Get<Saw>("Site").rotate);

    ASSERT_TRUE(play.RunUntil([&] { return Planks() > 0; }));
    // The first planks to arrive are already 5 + 7, so the second trade joined the round in
    // progress instead of starting another.
    EXPECT_EQ(Planks(), 12);
    play.RunFrames(2);
    EXPECT_FALSE(Exchanger().allowInvestment);
    EXPECT_TRUE(play.Object("Outputs/Planks").IsActive());
    EXPECT_FALSE(play.Object("Outputs/Gems").IsActive());

    ASSERT_TRUE(RunUntilIdle());
    // Still 12 at the end: the queue is emptied when it is paid, so nothing is credited twice.
    EXPECT_EQ(Planks(), 12);
    EXPECT_TRUE(Exchanger().allowInvestment);
    EXPECT_FALSE(play.Get<Saw>("Site").rotate);
}

TEST_F(Sawmill, ShowsTheOutputsOfQueuedPayoutsAlone) {
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Planks", "Money", "Gems"}) {
            // Reads each output's own active flag, so an inactive parent does not affect the
            // result.
            names += play.Object(fmt::format("Outputs/{}", name)).IsActiveSelf() ? name : "";
        }
        return names;
    };
    play.RunFrames();
    EXPECT_EQ(shown(), "");
    Trade(5);
    play.RunFrames();
    EXPECT_EQ(shown(), "Planks");
    ASSERT_TRUE(RunUntilIdle());
    play.RunFrames();
    EXPECT_EQ(shown(), "");
}

TEST_F(Sawmill, GivesALatePayoutARoundOfItsOwn) {
    Trade(5);
    // Investment closes when the round starts paying out, so the next trade comes too late for it.
    ASSERT_TRUE(play.RunUntil([&] { return !Exchanger().allowInvestment; }));
    Trade(20);
    ASSERT_TRUE(play.RunUntil([&] { return Exchanger().allowInvestment; }));
    // The first round ends with its own 5. The late 20 waits for the second, which brings the
    // total to 25.
    EXPECT_EQ(Planks(), 5);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Planks(), 25);
}

TEST_F(Sawmill, NeverHasAPaymentSavedWithoutItsPayout) {
    play.Resource("wood").Add(10);
    // The last save that may survive: 10 wood and no trade. The autosaves that fall due in the
    // next half second must be held back.
    play->saves->SaveLevel();
    play->gameConfig->autoSaveInterval = 0.1f;
    play.Resource("wood").Add(-10);
    Trade(5);
    play.Run(0.5s);
    // The restart proves something only while the payout is still pending.
    ASSERT_EQ(Planks(), 0);

    play.Restart();
    EXPECT_EQ(play.Resource("wood").Value(), 10);
}

TEST_F(Sawmill, SavesBetweenTheTradesOfAPlayerWhoKeepsTrading) {
    play->gameConfig->autoSaveInterval = 0.1f;
    Trade(5);
    // Each round of the trade is followed by another at once, so it never stops playing.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(play.RunUntil([&] { return !Exchanger().allowInvestment; }));
        // Investment opening again marks the gap between two rounds, the only moment at which a
        // save can happen under constant trading.
        ASSERT_TRUE(play.RunUntil([&] { return Exchanger().allowInvestment; }));
        Trade(5);
    }
    ASSERT_TRUE(IsAnyExchangerPlaying(play.GetGame()));

    play.Restart();
    // Three rounds of 5 were paid and saved. The fourth is still queued at the restart and so is
    // not included.
    EXPECT_EQ(Planks(), 15);
}

TEST_F(Sawmill, CreditsAQueuedPayoutBeforeTheLevelIsLeft) {
    // Leaving can begin only once the transition into the level has ended.
    ASSERT_TRUE(play.RunUntil([&] { return !play->gameTransitions->IsSwitching(); }));
    Trade(5);
    play->gameTransitions->ToMainMenuTransition();
    ASSERT_TRUE(play.RunUntil([&] { return !play->locations->loadedLocation; }));
    play.Run(1s);
    play.Restart();
    // The queued planks must reach the wallet and the save before the location unloads, since the
    // exchanger goes with it.
    EXPECT_EQ(Planks(), 5);
}

/// How long ago the system last emitted, as far as its live particles tell.
float SinceLastEmitted(const ParticleSystem& system) {
    // With no live particles the result stays infinite, so a system that has long been quiet
    // counts as stopped.
    float youngest = std::numeric_limits<float>::infinity();
    for (const Particle& particle : system.LiveParticles()) {
        youngest = std::min(youngest, particle.age);
    }
    return youngest;
}

TEST(Exchanger, StopsItsEffectsOnceTheLastOutputLandsAndASawmillAsItLeaves) {
    // The last output flies for 0.4 s, and the sawmill stops 0.08 s after sending it.
    for (const auto& [building, emitsUntilItLands] :
         {std::pair{"worksites/test_exchanger", true}, {"worksites/buildings/sawmill", false}}) {
        Playground play(
            LevelWith(SiteAt(10.0f, fmt::format(R"("buildingPrefab": "{}")", building))));
        Site(play).SetSaveData(Site(play).GetSaveDataAsCompleted());
        BuildingExchanger& exchanger = *Site(play).GetBuilding()->buildingExchanger;
        BuildingExchangerAnimation& animation = *exchanger.buildingExchangerAnimation;
        animation.StartAnimation();
        exchanger.GetExchangedResources().Add(play.Resource("planks"), 5);

        ASSERT_TRUE(play.RunUntil([&] { return !animation.isPlaying; }));
        const ParticleSystem& effect = *animation.effects.at(0);
        // At landing the sawmill has been quiet for 0.4 - 0.08 = 0.32 s, well over 0.1. The other
        // exchanger was emitting until that moment.
        EXPECT_EQ(SinceLastEmitted(effect) < 0.1f, emitsUntilItLands) << building;
        play.Run(0.3s);
        EXPECT_GT(SinceLastEmitted(effect), 0.3f) << building;
    }
}

}  // namespace
}  // namespace rebloom
