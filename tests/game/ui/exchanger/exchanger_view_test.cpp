/*
 * Tests the sawmill's exchange panel in a level where the building already stands. The fixture
 * walks the player up to it until the panel opens, and each test then taps or holds its offers: a
 * trade of wood for planks, and a gift paid for with an advertisement or a skipit. Planks arrive
 * over time, so the tests wait for the payout to end before they count them.
 */
#include "game/ui/exchanger/exchanger_view.h"

#include "game/flow/transitions/game_transitions.h"
#include "game/services/ads/advertising.h"
#include "game/ui/root/button.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "tests/game/ui/screens.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ExchangerViewTest : testing::Test {
    ExchangerViewTest() {
        play->advertising->bypass = true;
        // Loads the site as already finished, which puts up the sawmill without paying for it;
        // walking close then opens the panel.
        Site(play).SetSaveData(Site(play).GetSaveDataAsCompleted());
        play.WalkTo({0.0f, 0.0f, 5.5f});
        EXPECT_TRUE(play.RunUntil([&] { return panel.IsShown(); }, 2s));
        play.Run(0.5s);
    }

    int PlanksOncePaidOut() {
        EXPECT_TRUE(play.RunUntil([&] { return !IsAnyExchangerPlaying(play.GetGame()); }));
        return play.Resource("planks").Value();
    }

    // Declared first because the references below point into this level and are looked up while it
    // exists.
    Playground play{LevelWith(SiteAt(10.0f, R"("buildingPrefab": "worksites/buildings/sawmill")")),
                    {.settings = "sawmill_free_to,20\n"}};
    ExchangerView& panel = play.Get<ExchangerView>("SawmillPanel");
    SceneObject& trade = play.Object("SawmillPanel//FirstOffer");
    SceneObject& gift = play.Object("SawmillPanel//ThirdOffer");
    CollectableResource& wood = play.Resource("wood");
};

TEST_F(ExchangerViewTest, TradesWhatThePlayerCanPayAndClosesOnSteering) {
    // Enough for one trade of 10 but not two: the second tap leaves the 9 alone, and the offer
    // turns grey.
    wood.Add(19);
    ExpectWholeOnEveryScreen(play, panel.Object());
    play.Tap(trade);
    play.Tap(trade);
    EXPECT_EQ(wood.Value(), 9);
    EXPECT_EQ(trade.FindFirst<GreyOut>()->effectFactor, 1.0f);
    EXPECT_EQ(PlanksOncePaidOut(), 5);

    play.Steer(south, 0.5s);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(ExchangerViewTest, AHeldTradeRepeatsAfterADelayAndRetiresItsHint) {
    const SceneObject& hint = *trade.Find("Hint");
    wood.Add(1000);
    const Vec2 finger = *TapPoint(trade);
    play.GetInput().PressPointer(finger);
    // Just before the repeats begin: a finger held for 1.9 s has made one trade so far.
    play.Run(1.9s);
    EXPECT_EQ(wood.Value(), 990);
    EXPECT_TRUE(hint.IsActive());

    play.Run(3s);
    play.GetInput().ReleasePointer(finger);
    play.RunFrames();
    const int spent = 1000 - wood.Value();
    EXPECT_GE(spent, 50);
    // Every 10 wood buys 5 planks, hence half. The wood is read again after the payout to show
    // that releasing the finger ended the repeats.
    EXPECT_EQ(PlanksOncePaidOut(), spent / 2);
    EXPECT_EQ(wood.Value(), 1000 - spent);
    EXPECT_FALSE(hint.IsActive());
    EXPECT_EQ(play.Store().GetInt("exchanger_button_tutorial_0"), 1);
}

TEST_F(ExchangerViewTest, ASkipitTakesTheGiftOfflineAndLocksItButNotTheTrades) {
    play->advertising->simulateRewardedAdNotReady = true;
    play.RunFrames();
    EXPECT_TRUE(gift.Find("Offline")->IsActive());

    play.Resource("skipits").Add(2);
    wood.Add(10);
    play.Tap(gift);
    // The first tap locked the gift, so this one must not take the second skipit. The trade stays
    // open, and 20 + 5 planks make 25.
    play.Tap(gift);
    play.Tap(trade);
    EXPECT_EQ(play.Resource("skipits").Value(), 1);
    EXPECT_THAT(play.Events("skipits_use"), ElementsAre(HasSubstr("exchanger_planks")));
    ExpectWholeOnEveryScreen(play, gift);
    EXPECT_EQ(PlanksOncePaidOut(), 25);

    // Shortens the lock so the test needn't wait it out. The next gift takes the remaining skipit
    // and brings 25 to 45.
    panel.lockButtonsForSeconds = 1;
    play.Run(1.1s);
    play.Tap(gift);
    EXPECT_EQ(PlanksOncePaidOut(), 45);
}

TEST_F(ExchangerViewTest, OnlyAnAdvertisementWatchedOutPaysAndLocks) {
    play->advertising->simulateRewardedSkip = true;
    play.Tap(gift);
    EXPECT_EQ(panel.lockButtonsForSeconds, 0);

    play->advertising->simulateRewardedSkip = false;
    play.Tap(gift);
    EXPECT_GT(panel.lockButtonsForSeconds, 0);
    // 20 is one gift, so the advertisement that was skipped paid nothing.
    EXPECT_EQ(PlanksOncePaidOut(), 20);
}

TEST_F(ExchangerViewTest, LeavesWithTheLevel) {
    play->gameTransitions->ToMainMenuTransition();
    EXPECT_TRUE(play.RunUntil([&] { return !panel.IsShown(); }, 2s));
}

}  // namespace
}  // namespace rebloom
