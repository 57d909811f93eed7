/*
 * Follows rewarded advertisements from the request to the payment, with the house card standing in
 * for a network, and checks what is paid, what is logged and how the interval between
 * interstitials grows. The fixture's Request counts payments in its callback. A payment arrives
 * some frames after the card has closed, so WatchOut and Skip run a few more frames before a test
 * reads the count.
 */
#include "game/services/ads/advertising.h"

#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/clickable.h"
#include "engine/window/input.h"
#include "game/squad/leader/steering.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "providers/local/house_ads.h"
#include "providers/providers.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The interval starts at 20 and grows by 10 up to 35, so its second step is cut short: 20, 30,
// then 35 instead of 40.
constexpr const char* tuning = R"({"//RemoteConfig": {"components": {"RemoteConfig": {
    "defaultValues": [], "defaultConfig": {"timeout_int_ads": 20, "step_up": 10, "max": 35}}}}})";

// Builds the complete logged line, so an equal comparison covers each of its fields and not just
// the result.
std::string AdEvent(std::string_view step, std::string_view placement, std::string_view result) {
    return fmt::format(
        R"(video_ads_{} {{"ad_type":"rewarded","placement":"{}","result":"{}","connection":true}})",
        step, placement, result);
}

/// A network that has an advertisement, and then fails to show it.
class FailingAds : public Ads {
public:
    // The wrapped network is held by reference, so it has to outlive this object; the test
    // declares it first for that reason.
    explicit FailingAds(HouseAds& neverInitialized) : house(neverInitialized) {}

    void Initialize() override {}
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewarded(std::function<void(bool)> onClosed) override { house.ShowRewarded(onClosed); }

private:
    HouseAds& house;
};

struct AdvertisingTest : testing::Test {
    Advertising& Manager() { return *play->advertising; }
    HouseAds& House() { return play.Get<HouseAds>("Providers"); }

    // The return value only tells whether the request was accepted. Payment is counted separately,
    // when the callback runs.
    bool Request(std::string_view placement = "gift") {
        return Manager().RequestRewarded(&requester, placement, [this] { ++payments; });
    }

    void WatchOut() {
        ASSERT_TRUE(play.RunUntil([&] { return !House().IsShowing(); }));
        // The payment comes on the fourth frame after the card closes, so five frames are enough
        // for it to be counted, or to show that it will not come.
        play.RunFrames(5);
    }

    void Skip() {
        play.Tap(House().closeButton->Object());
        WatchOut();
    }

    Playground play{
        "flat",
        {.sceneOverrides = tuning, .config = R"({"showNoSkipitsViewAfterRewarded": false})"}};
    Tracked requester;
    int payments = 0;
};

TEST_F(AdvertisingTest, TheCardHoldsTheGameAndAllInputAndPaysAfterItsCountdown) {
    ASSERT_TRUE(Request(""));
    // The key is pressed while the card is up and is not released, so the player has to stand
    // still now and steer once the card is gone, without a new press.
    play.GetInput().PressKey(Key::W);
    play.RunFrames(2);
    EXPECT_FALSE(IsPlayerSteering(play.GetGame()));
    const double pausedAt = play.GetScene().time.now;
    EXPECT_THAT(TappableControls(play.GetScene()),
                ElementsAre(House().poster.Get(), House().closeButton.Get()));

    ASSERT_TRUE(play.RunUntil([&] { return !House().IsShowing(); }));
    EXPECT_EQ(play.GetScene().time.now, pausedAt);
    play.RunFrames(3);  // one to see the close, and then three more
    EXPECT_EQ(payments, 0);
    play.RunFrames(1);
    EXPECT_EQ(payments, 1);
    EXPECT_GT(play.GetScene().time.now, pausedAt);
    EXPECT_TRUE(IsPlayerSteering(play.GetGame()));
    EXPECT_THAT(play.Events("video_ads"), ElementsAre(AdEvent("available", "", "success"),
                                                      AdEvent("started", "unknown", "started"),
                                                      AdEvent("watch", "unknown", "watched")));
}

TEST_F(AdvertisingTest, ASkipPaysNothingAndTheNextAdvertisementPaysOnce) {
    Request();
    // A second request is refused while the card of the first is still showing.
    EXPECT_FALSE(Request());
    Skip();
    EXPECT_EQ(payments, 0);
    EXPECT_EQ(Manager().intervalBetweenInterstitial, 20.0f);
    EXPECT_THAT(play.Events("video_ads_watch"), ElementsAre(AdEvent("watch", "gift", "watched")));

    Request();
    WatchOut();
    // A single payment shows that the callback of the skipped request was dropped. If it had been
    // kept, this advertisement would pay twice.
    EXPECT_EQ(payments, 1);
}

TEST_F(AdvertisingTest, AClickedOrWatchedOneLengthensTheSavedIntervalUpToItsLimit) {
    Request();
    // A click on the poster pays nothing if the card is then skipped, but it lengthens the
    // interval from 20 to 30 as a watched one would.
    play.Tap(House().poster->Object());
    Skip();
    EXPECT_EQ(payments, 0);
    EXPECT_EQ(Manager().intervalBetweenInterstitial, 30.0f);

    Request();
    WatchOut();
    EXPECT_EQ(Manager().rewardedAdsWasWatchedBeforeInterstitial, 2);
    EXPECT_THAT(play.Events("video_ads_watch"),
                ElementsAre(HasSubstr("clicked"), HasSubstr("watched")));

    // The watched advertisement adds 10 to 30, which the limit cuts to 35. Reading the value after
    // a restart also shows that it was saved.
    play.Restart();
    EXPECT_EQ(Manager().intervalBetweenInterstitial, 35.0f);
}

TEST_F(AdvertisingTest, AFailedShowIsNotPaidByTheNextAdvertisement) {
    HouseAds broken;
    FailingAds failing(broken);
    // This refers to the game's own provider slot, so the assignments below swap the network that
    // the manager uses.
    Ref<Ads>& provider = play.GetScene().Get<Providers>().ads;
    provider = failing;
    ASSERT_TRUE(Request());
    play.RunFrames(5);

    provider = House();
    // Shows an advertisement without a new request, so no callback comes with it. A payment could
    // only come from the request that failed before.
    Manager().ShowRewarded("another");
    WatchOut();
    EXPECT_EQ(payments, 0);
    EXPECT_EQ(Manager().rewardedAdsWasWatchedBeforeInterstitial, 1);
}

TEST_F(AdvertisingTest, TestModeAnswersAtOnceAndReportsNothing) {
    Manager().bypass = true;
    Request();
    EXPECT_EQ(payments, 1);

    Manager().simulateRewardedSkip = true;
    Request();
    Manager().simulateRewardedAdNotReady = true;
    EXPECT_FALSE(Request());
    EXPECT_EQ(payments, 1);
    // It takes two steps to get from 20 to 35, yet only one request was paid, so the simulated
    // skip lengthens the interval too.
    EXPECT_EQ(Manager().intervalBetweenInterstitial, 35.0f);
    EXPECT_THAT(play.Events("video_ads"), IsEmpty());
}

TEST_F(AdvertisingTest, TheClockCountsPlayOnlyAndStopsPastTheInterval) {
    const Timer& clock = Manager().timeSinceLastInterstitial;
    play.Run(10s);
    play->ui->noSkipitsView->Show("gift", nullptr, false);
    play.Run(30s);
    play->ui->noSkipitsView->Hide(true);
    // Of the 40 s that have run, the 30 s with the popup open do not count.
    EXPECT_NEAR(clock.value, 10.0f, 1.0f);

    // Another 11 s bring the clock to about 21 s, past the interval of 20 s, where it stops and
    // goes back to zero.
    play.Run(11s);
    EXPECT_FALSE(clock.isPlaying);
    EXPECT_EQ(clock.value, 0.0f);
}

}  // namespace
}  // namespace rebloom
