/*
 * Plays through the shop as a customer would: it is opened from the HUD, packs are tapped by
 * object name, and the wallet, the time-outs and the notification dot are read afterwards. Amounts
 * and prices come from the settings text below, so the sums in the tests depend on it.
 * Advertisements are bypassed and either pay at once or count as skipped, as simulateRewardedSkip
 * says.
 */
#include "game/ui/shop/shop_view.h"

#include "game/core/wallet/collectable_resource.h"
#include "game/services/ads/advertising.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/root/button.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "tests/game/ui/screens.h"

namespace rebloom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// One "name,value" pair per line. Changing a number here changes the expected totals below.
constexpr const char* prices = R"(shop_gems_handful_amount,5
shop_skipits_pair_amount,2
shop_coins_free_amount,60
shop_coins_bag_amount,300
shop_coins_bag_price,25
shop_coins_stack_price,10
)";

struct ShopViewTest : testing::Test {
    ShopViewTest() {
        play->advertising->bypass = true;
        // Each test starts with one coin and one gem, which is why the totals are one above the
        // pack amounts.
        coins.Add(1);
        gems.Add(1);
        play.Run(3s);  // the tap lock starts closed
    }

    // Waits a second after the tap so that the view has finished opening before a pack is tapped.
    void OpenBy(const Component& control) {
        play.Tap(control.Object());
        play.Run(1s);
    }

    Playground play{"flat", {.settings = prices}};
    ShopView& shop = *play->ui->shopView;
    GameView& hud = *play->ui->gameView;
    CollectableResource& coins = play.Resource("money");
    CollectableResource& gems = play.Resource("gems");
};

TEST_F(ShopViewTest, PausesTheGameWhileItIsOpenAndScrollsToItsLastPack) {
    OpenBy(*hud.shopButton);
    EXPECT_EQ(play.GetScene().time.scale, 0.0f);
    ExpectWholeOnEveryScreen(play, shop.Object());
    EXPECT_FALSE(TapPoint(play.Object("CoinsChest")));

    // The drag starts on a pack on purpose: it must scroll the list and not buy what lies under
    // the pointer.
    const Vec2 grip = *TapPoint(play.Object("SkipitsPair"));
    play.GetInput().PressPointer(grip);
    // Moves in steps of 25 with a frame after each, so the scroll sees a path and not one jump;
    // the release adds the last step to 550.
    for (float travel = 0.0f; travel < 550.0f; travel += 25.0f) {
        play.GetInput().MovePointer(grip + Vec2(0.0f, travel));
        play.RunFrames();
    }
    play.GetInput().ReleasePointer(grip + Vec2(0.0f, 550.0f));
    play.Run(1s);
    EXPECT_TRUE(TapPoint(play.Object("CoinsChest")));
    EXPECT_EQ(play.Resource("skipits").Value(), 0) << "a drag is no tap";

    play.Tap(shop.exitButton->Object());
    play.Run(0.5s);
    EXPECT_EQ(play.GetScene().time.scale, 1.0f);
    EXPECT_TRUE(TapPoint(hud.shopButton->Object()));
}

TEST_F(ShopViewTest, PacksOfOneKindShareATimeOutThatASkippedAdvertisementDoesNotStart) {
    OpenBy(*hud.gemsCounter);
    play->advertising->simulateRewardedSkip = true;
    play.Tap("GemsHandful");
    EXPECT_FALSE(shop.shopGemsTimeOut.IsRunning());

    play->advertising->simulateRewardedSkip = false;
    // Waits out the tap lock, which the tap before has closed for about 3 s.
    play.Run(3.1s);
    play.Tap("GemsHandful");
    EXPECT_EQ(gems.Value(), 6);
    // 303.5 s less the 4 s run leaves 299.5, shown in whole seconds as 4 min 59 s. The open shop
    // holds game time at zero, so this countdown does not depend on it.
    shop.shopGemsTimeOut.fRewardedAdsTimeOut = 303.5f;
    play.Run(4s);
    EXPECT_THAT(TextsOf(play.Object("GemsHandful")), ElementsAre("5", "Free", "00:04:59"));
    EXPECT_THAT(TextsOf(play.Object("GemsChest")), ElementsAre("15", "Free", "00:04:59"));
    ExpectWholeOnEveryScreen(play, play.Object("GemsSection"));
    // The chest was never tapped, yet it is blocked too, since both gem packs read the same
    // time-out.
    play.Tap("GemsChest");
    EXPECT_EQ(gems.Value(), 6);

    shop.shopGemsTimeOut.fRewardedAdsTimeOut = 1.0f;
    play.Run(4s);
    EXPECT_FALSE(play.Object("GemsChest//TimerPanel").IsActive());
    // One second left and 4 s run: the count stops at zero and does not go negative.
    EXPECT_EQ(shop.shopGemsTimeOut.WholeSeconds(), 0);
    play.Tap("GemsHandful");
    EXPECT_EQ(gems.Value(), 11);
}

TEST_F(ShopViewTest, TheTapLockHoldsGemsAndSkipitsButNotCoins) {
    play.GetInput().Resize({540.0f, 1260.0f});  // shows all three kinds at once
    play.RunFrames(2);
    OpenBy(*hud.shopButton);
    play.Tap("GemsHandful");
    play.Run(2s);
    play.Tap("SkipitsPair");
    // Two seconds after the gems the lock still holds the skipits back, while free coins go
    // through: 1 + 60 = 61.
    play.Tap("CoinsFree");
    EXPECT_EQ(play.Resource("skipits").Value(), 0);
    EXPECT_EQ(coins.Value(), 61);

    // Together with the 2 s above this makes 3.1 s, just past the lock.
    play.Run(1.1s);
    play.Tap("SkipitsPair");
    EXPECT_EQ(play.Resource("skipits").Value(), 2);

    SceneObject& skins = shop.Object().CreateChild("Skins");
    shop.skinsContainer = skins;
    play.RunFrames();
    // Switched on from outside, the container must be off again after a frame.
    skins.SetActive(true);
    play.RunFrames();
    EXPECT_FALSE(skins.IsActive()) << "skins are sold at the headquarters";
}

TEST_F(ShopViewTest, GemsBuyCoinsWhileTheyLastAndTheDotSaysSo) {
    EXPECT_FALSE(hud.shopButtonNotif->IsActive());
    gems.Add(29);
    OpenBy(*hud.moneyCounter);
    EXPECT_TRUE(hud.shopButtonNotif->IsActive());
    ExpectWholeOnEveryScreen(play, play.Object("CoinsSection"));

    play.Tap("CoinsBag");
    // 30 gems pay for one bag at 25, and the 5 left do not buy a second. They are also below the
    // 10 of the stack, so the dot goes out.
    play.Tap("CoinsBag");
    EXPECT_EQ(gems.Value(), 5);
    EXPECT_EQ(coins.Value(), 301);
    EXPECT_THAT(play.Events("payment_gem"), ElementsAre(HasSubstr("shop_coins_bag")));
    EXPECT_FALSE(hud.shopButtonNotif->IsActive());
}

TEST_F(ShopViewTest, AnOfferThatWaitsForASkipitSurvivesTheTripToTheShop) {
    NoSkipitsView& popup = *play->ui->noSkipitsView;
    Tracked requester;
    bool isPaid = false;
    popup.onRewarded.AddListener(&requester, [&] { isPaid = true; });
    // With false the popup opens by itself and no advertisement starts, so the way through the
    // shop can be taken.
    popup.Show("perk", nullptr, false);

    OpenBy(*popup.buyInShopButton);
    play.Tap("SkipitsPair");
    // Leaving the shop brings the popup back with its listener still waiting, and a skipit just
    // bought can pay for it.
    play.Tap(shop.exitButton->Object());
    play.Run(1s);
    play.Tap(popup.getItForButton->Object());
    EXPECT_TRUE(isPaid);

    play.Run(1s);
    OpenBy(*hud.shopButton);
    play.Tap(shop.exitButton->Object());
    EXPECT_FALSE(popup.isShown) << "it comes back only once";
}

}  // namespace
}  // namespace rebloom
