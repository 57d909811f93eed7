/*
 * Tests the popup that gets a skipit for an offer and the advertisement behind it. A requester
 * adds a listener to onRewarded and calls Show; depending on the skipits held and the last
 * argument, either the popup opens or an advertisement starts at once. Payment calls the listener,
 * while closing the popup drops it. The advertisements are real HouseAds objects with a close
 * button and a running time, so skipping and watching take the normal path.
 */
#include "game/ui/skipits/no_skipits_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/text.h"
#include "game/core/game_config.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/services/ads/advertising.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "providers/local/house_ads.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

struct NoSkipitsViewTest : testing::Test {
    /// What a perk's button does when it is tapped.
    void Offer(Canvas* canvas = nullptr) {
        // The listener removes itself when it is paid, so a later reward cannot pay the same offer
        // twice.
        popup.onRewarded.AddListener(&requester, [this] {
            popup.onRewarded.RemoveListener(&requester);
            ++payments;
        });
        popup.Show("perk", canvas, true);
    }

    // Runs half a second past the end, so the reward has been handed out on return. A failed
    // ASSERT leaves this helper alone; the test calling it goes on.
    void WatchOut() {
        ASSERT_TRUE(ads.IsShowing());
        play.Run(Duration(ads.duration + 0.5f));
    }

    // Reopening after an advertisement is off here, and the one test that needs it switches it on
    // by itself.
    Playground play{"flat", {.config = R"({"showNoSkipitsViewAfterRewarded": false,
                                           "showNoSkipitsViewAfterUse": true})"}};
    NoSkipitsView& popup = *play->ui->noSkipitsView;
    HouseAds& ads = play.Get<HouseAds>("Providers");
    CollectableResource& skipits = play.Resource("skipits");
    Tracked requester;
    int payments = 0;
};

TEST_F(NoSkipitsViewTest, FromTheCounterAnAdvertisementEarnsOneAndClosesIt) {
    skipits.Add(1);
    play.Tap(play->ui->gameView->skipitsCounter->Object());
    play.Run(1s);
    EXPECT_EQ(play.GetScene().time.scale, 0.0f);
    EXPECT_TRUE(TapPoint(popup.buyInShopButton->Object()));
    // Opened from the counter there is no offer to pay for, so the button that spends a skipit is
    // missing.
    EXPECT_FALSE(TapPoint(popup.getItForButton->Object()));

    play.Tap(popup.getItButton->Object());
    WatchOut();
    EXPECT_EQ(skipits.Value(), 2);
    EXPECT_FALSE(popup.isShown);
    EXPECT_EQ(play.GetScene().time.scale, 1.0f);
}

TEST_F(NoSkipitsViewTest, AnOfferTappedAgainAfterASkipIsPaidOnceUnderItsOwnPlacement) {
    Offer();
    // With no skipit held, Offer goes straight to the advertisement and the popup stays closed.
    EXPECT_FALSE(popup.isShown);
    // Closing before the end counts as a skip and earns nothing.
    play.Tap(ads.closeButton->Object());
    play.Run(0.5s);
    EXPECT_EQ(payments, 0);

    Offer();
    WatchOut();
    EXPECT_EQ(payments, 1);
    // The skipit earned is spent on the offer at once, so the balance is back at zero and one use
    // is logged under "perk".
    EXPECT_EQ(skipits.Value(), 0);
    EXPECT_EQ(popup.onRewarded.ListenersCount(), 0);
    EXPECT_THAT(play.Events("skipits_use"),
                ElementsAre(R"(skipits_use {"placement":"perk","level_game":"1"})"));
}

TEST_F(NoSkipitsViewTest, AnOfferLeftUnpaidIsNotPaidByTheAdvertisementOfAnother) {
    Tracked unavailable, skipped, late;
    const auto charge = [&](const Tracked& offer) {
        // The callback fails the test, so none of the three offers charged this way may be paid.
        popup.Charge(&offer, "other", nullptr, [] { ADD_FAILURE() << "paid for nothing"; });
    };
    play->advertising->simulateRewardedAdNotReady = true;
    charge(unavailable);
    // When no advertisement is ready the listener goes at once and cannot wait for someone else's
    // reward.
    EXPECT_EQ(popup.onRewarded.ListenersCount(), 0);
    play->advertising->simulateRewardedAdNotReady = false;
    charge(skipped);
    play.Tap(ads.closeButton->Object());
    play.Run(0.5s);

    Offer();
    // Arrives while the advertisement for Offer is showing, and must neither take its reward nor
    // share it.
    charge(late);
    WatchOut();
    EXPECT_EQ(payments, 1);
}

TEST_F(NoSkipitsViewTest, ItsTitleIsWrittenAsItOpens) {
    const Text& title = *popup.titleTxt;
    // The listener does nothing, but its presence makes this an offer, which gets the "Out of
    // skipits" title.
    popup.onRewarded.AddListener(&requester, [] {});
    popup.Show("perk", nullptr, false);
    EXPECT_EQ(title.GetText(), "Out of skipits");

    play.Tap(popup.getItButton->Object());
    WatchOut();
    ASSERT_TRUE(popup.isShown);
    EXPECT_TRUE(TapPoint(popup.getItForButton->Object()));
    // A skipit is held by now, yet the title stays as it was written on opening.
    EXPECT_EQ(title.GetText(), "Out of skipits");

    popup.Hide(true);
    popup.Show();
    EXPECT_EQ(title.GetText(), "Skipits");
}

TEST_F(NoSkipitsViewTest, AHeldSkipitIsOfferedAloneAndSpendingItLowersTheLiftedControl) {
    Canvas control;
    skipits.Add(1);
    // With a skipit held the popup opens instead of an advertisement, and the canvas passed in is
    // lifted by overrideSorting until the offer is settled.
    Offer(&control);
    play.Run(1s);
    EXPECT_TRUE(control.overrideSorting);
    EXPECT_FALSE(TapPoint(popup.getItButton->Object()));

    play.Tap(popup.getItForButton->Object());
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(skipits.Value(), 0);
    EXPECT_FALSE(popup.isShown);
    EXPECT_FALSE(control.overrideSorting);
}

TEST_F(NoSkipitsViewTest, ASecondTapOnTheLeavingPopupSpendsNothing) {
    skipits.Add(3);
    Offer();
    play.Run(1s);
    // The point is taken before the first tap, because the leaving popup may no longer offer one.
    // Both taps then land on the same spot, and 3 - 1 leaves 2.
    const Vec2 spend = TapPoint(popup.getItForButton->Object()).value();
    play.TapAt(spend);
    play.TapAt(spend);
    EXPECT_EQ(skipits.Value(), 2);
}

TEST_F(NoSkipitsViewTest, ClosingDropsWhoeverWaits) {
    skipits.Add(1);
    Offer();
    play.Tap(popup.closeButton->Object());
    EXPECT_FALSE(popup.isShown);
    // A listener left behind here would be paid by the next reward, whoever earned it.
    EXPECT_EQ(popup.onRewarded.ListenersCount(), 0);
    EXPECT_EQ(payments, 0);
}

TEST_F(NoSkipitsViewTest, OpensAfterAnAdvertisementThatLeavesNoneIfSoConfigured) {
    play->gameConfig->showNoSkipitsViewAfterRewarded = true;
    Offer();
    WatchOut();
    EXPECT_EQ(payments, 1);
    EXPECT_TRUE(popup.isShown);
    // The popup opens once the advertisement has paid, and does not start another.
    EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
}  // namespace rebloom
