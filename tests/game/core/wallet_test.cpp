/*
 * Checks the amounts a player holds and the prices asked of them. The wallet tests change
 * resources through Add, Remove and Set, then look at the clamped value, at what a restart keeps
 * and at the interface that reacts to the change. The price test builds its list by hand and calls
 * Init, which brings in the settings table.
 */
#include <climits>

#include "game/core/wallet/collectable_resources.h"
#include "game/core/wallet/prices.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

TEST(Wallet, StaysBetweenZeroAndTheLargestInteger) {
    Playground play("flat", {.store = [](Preferences& store) {
                        store.SetInt("global_collectable_resource_6", -40);
                    }});
    CollectableResource& gems = play.Resource("gems");
    EXPECT_EQ(gems.Value(), 0);

    // The sum would pass INT_MAX by 4, so it has to stop at the limit rather than wrap round to a
    // negative number.
    gems.Add(INT_MAX - 1);
    gems.Add(5);
    EXPECT_EQ(gems.Value(), INT_MAX);

    gems.Set(5);
    gems.Remove(8);
    EXPECT_EQ(gems.Value(), 0);
}

TEST(Wallet, KeepsGlobalAmountsAtOnceAndRemembersTheFirstEarning) {
    Playground play;
    // Adding nothing is not an earning: the flag stays off, and the counter and shop button stay
    // hidden until the 7 arrives.
    play.Resource("gems").Add(0);
    EXPECT_FALSE(play->collectableResources->isMoneyGemsSkipitsWasEarned);
    const RectTransformMover& counter = *play->ui->gameView->moneyCounter->contentMover;
    const RectTransformMover& shop = *play->ui->gameView->shopButton->mover;
    EXPECT_TRUE(counter.isHidden && shop.isHidden);

    play.Resource("money").Add(7);
    EXPECT_FALSE(counter.isHidden || shop.isHidden);
    // Wood belongs to the level and no level save happens here, so its 3 are gone after the
    // restart. That it was once above zero is remembered all the same.
    play.Resource("wood").Add(3);
    play.Restart();
    EXPECT_EQ(play.Resource("money").Value(), 7);
    EXPECT_EQ(play.Resource("wood").Value(), 0);
    EXPECT_TRUE(play.Resource("wood").WasGreaterThanZero());
    EXPECT_FALSE(play.Resource("gems").WasGreaterThanZero());
    EXPECT_TRUE(play->collectableResources->isMoneyGemsSkipitsWasEarned);
}

TEST(Wallet, HintsOnceAndOffersMoreWhenTheLastSkipitGoes) {
    Playground play("flat", {.config = R"({"showNoSkipitsViewAfterUse": true})"});
    CollectableResource& skipits = play.Resource("skipits");
    SceneObject& finger = *play->ui->gameView->skipitsCounterFinger;
    skipits.Add(2);
    skipits.Remove(1);
    // Going from 2 to 1 shows nothing; only the step from 1 to 0 does.
    EXPECT_FALSE(finger.IsActiveSelf() || play->ui->noSkipitsView->isShown);

    skipits.Remove(1);
    EXPECT_TRUE(finger.IsActiveSelf());
    EXPECT_TRUE(play->ui->noSkipitsView->isShown);

    finger.SetActive(false);
    // Removing from an empty amount is not a step to zero, so the hint that was just put away does
    // not return.
    skipits.Remove(1);
    EXPECT_FALSE(finger.IsActiveSelf());
}

TEST(Prices, FollowTheSettingsTableAndTellDuplicates) {
    Playground play("flat", {.settings = "toll,30", .waitsForLevel = false});
    CollectableResource& gems = play.Resource("gems");
    // The table replaces the 1 of the entry keyed "toll" with 30, and the entries without a key
    // keep their own amounts. GetPrice answers with the first entry for gems, 30, while GetSum
    // adds all three: 30 + 4 + 2 = 36.
    CollectableResourcesPrice price{{{&gems, 1, "toll"}, {&play.Resource("wood"), 4}, {&gems, 2}}};
    price.Init(play.GetGame());

    EXPECT_EQ(price.GetPrice(gems), 30);
    EXPECT_EQ(price.GetPrice(play.Resource("money")), 0);
    EXPECT_EQ(price.GetSum(), 36);
    EXPECT_EQ(price.CheckForDuplicates(), 2);
}

}  // namespace
}  // namespace rebloom
