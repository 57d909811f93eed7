/*
 * Tests the headquarters view, where coins buy upgrade levels and gems buy skins. The fixture
 * starts a level with the town hall site at z = 9, and the site's state decides what the view
 * shows: a notice over the ruins, or the rows and tabs once it is built. Purchases are followed
 * from the tap on a row to the wallet, the Upgrades and Skins state, the player's body and the
 * stored data after Restart. Open waits for the panel to slide in, so taps right after it reach
 * the rows.
 */
#include "game/ui/upgrades/upgrades_view.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/skins.h"
#include "game/core/upgrades/upgrades.h"
#include "game/core/work_pause.h"
#include "game/flow/location/location.h"
#include "game/services/ads/advertising.h"
#include "game/squad/characters/character_change_skin_ability.h"
#include "game/squad/characters/character_skin.h"
#include "game/squad/characters/characters.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/root/button.h"
#include "game/ui/shop/shop.h"
#include "game/ui/shop/shop_skins.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/upgrades/upgrade_button.h"
#include "game/worksites/headquarters/building_headquarter.h"
#include "tests/game/flow/flow_support.h"
#include "tests/game/squad/squad_support.h"
#include "tests/game/ui/screens.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

// The numbers the tests count on: the second levels listed cost 20 coins, workers 5, and the skins
// 50 and 80 gems.
constexpr const char* prices = R"(power_3,4
power_3_price,45
speed_2_price,20
cleaning_speed_2_price,20
building_speed_2_price,20
health_2_price,20
workers_2_price,5
skin_polar_price,50
skin_ranger_price,80
)";

// Overrides the scene by object path, so forAds is set before the game starts and not by the test
// afterwards.
constexpr const char* authoredOffer = R"({
  "Interface/Screen/UpgradesView/Panel/Body/Pages/UpgradesPage/PowerRow":
    {"components": {"UpgradeButton": {"forAds": true}}}
})";

struct UpgradesViewTest : testing::Test {
    // The overrides come in through the constructor because the Playground takes them as it is
    // built, too early for a test body.
    explicit UpgradesViewTest(std::string sceneOverrides = "{}")
        : play(LevelWith(SiteAt(9.0f, R"("buildingPrefab": "worksites/buildings/town_hall")")),
               {.settings = prices,
                .sceneOverrides = std::move(sceneOverrides),
                .config =
                    R"({"requiredExperienceLevelForUpgradeButton": "data/experience#level1"})"}) {}

    // These look the object up on each call, so they stay usable after Restart, where a kept
    // reference would not be sure to.
    UpgradesView& View() { return *play->ui->upgradesView; }
    CollectableResource& Coins() { return play.Resource("money"); }
    CollectableResource& Gems() { return play.Resource("gems"); }
    bool IsGrey(std::string_view row) { return play.Get<GreyOut>(row).effectFactor > 0.0f; }

    void Open() {
        play.Tap(play->ui->gameView->upgradesViewButton->Object());
        play.Run(0.6s);
    }

    void OpenBuilt() {
        // Feeds the site its own completed save data, which finishes the building without the
        // work.
        Site(play).SetSaveData(Site(play).GetSaveDataAsCompleted());
        Open();
    }

    Playground play;
};

/// The power row is authored to offer its level for an advertisement.
struct AuthoredOfferTest : UpgradesViewTest {
    AuthoredOfferTest() : UpgradesViewTest(authoredOffer) {}
};

TEST_F(UpgradesViewTest, OverTheRuinsItSellsNothingAndATapBesideItCloses) {
    Open();
    EXPECT_TRUE(IsWorkPaused(play.GetGame()));
    // While the view is open the camera target leans to the ruins at z = 9; once it is closed Lean
    // gives back the player's own position.
    EXPECT_NEAR(View().Lean(play.Player()).z, 9.0f, 0.01f);
    EXPECT_TRUE(View().noHeadquarter->IsActive());
    EXPECT_FALSE(TapPoint(play.Object("PowerRow")));
    ExpectWholeOnEveryScreen(play, *View().noHeadquarter);

    // A point of the window beside the panel: tapping there closes the view without the exit
    // button.
    play.TapAt({270.0f, 700.0f});
    play.Run(0.6s);
    EXPECT_FALSE(IsWorkPaused(play.GetGame()));
    EXPECT_EQ(View().Lean(play.Player()), play.Player());
}

TEST_F(UpgradesViewTest, OpensWhenTheHeadquartersIsFinished) {
    // Skips to the building plot and hands over the 8 rubble, so that walking up to it finishes
    // the headquarters by the normal path and not through save data.
    SkipToPlot(Site(play));
    play.Resource("rubble").Add(8);
    play.WalkTo({0.0f, 0.0f, 4.5f});
    ASSERT_TRUE(play.RunUntil([&] { return View().isShown; }));
    play.Run(1s);
    EXPECT_TRUE(TapPoint(play.Object("PowerRow")));
    ExpectWholeOnEveryScreen(play, View().Object());
}

TEST_F(UpgradesViewTest, AHeadquartersFinishedWhileTheLevelIsLeftLeavesTheMapClear) {
    SkipToPlot(Site(play));
    play.Resource("rubble").Add(8);
    play.WalkTo({0.0f, 0.0f, 4.5f});
    // Leaves once building has started and before it ends, so that it completes during the switch
    // to the main menu.
    ASSERT_TRUE(play.RunUntil([&] { return !play.Events("build_start").empty(); }));
    play->gameTransitions->ToMainMenuTransition();
    FinishSwitch(play);
    // Proves that the building did finish; without this the closed view would show nothing.
    ASSERT_THAT(play.Events("build_complete"), SizeIs(1));
    EXPECT_FALSE(View().isShown);
}

TEST_F(UpgradesViewTest, CoinsBuyALevelThatIsStoredWithItsPrice) {
    OpenBuilt();
    EXPECT_TRUE(IsGrey("PowerRow"));
    Coins().Add(30);
    play.RunFrames();
    EXPECT_FALSE(IsGrey("PowerRow"));
    play.Tap("PowerRow");
    // After the purchase the row shows level 2, the price of level 3 and the step from 3 to 4, the
    // last two taken from the prices above.
    EXPECT_THAT(TextsOf(play.Object("PowerRow")),
                IsSupersetOf({"2", "45", "Damage per chop: 3 → 4"}));

    // 10 coins are left of 30 and the next level costs 45, so this tap leads to the shop and takes
    // nothing. The restart then finds the same 10 coins and level index 1.
    play.Tap("PowerRow");
    EXPECT_TRUE(play->ui->shopView->isShown) << "a player who lacks coins is sent for more";
    play.Restart();
    EXPECT_EQ(Coins().Value(), 10);
    EXPECT_EQ(play->upgrades->power->currentLevelIndex, 1);
}

TEST_F(UpgradesViewTest, APanelOnItsWayOutNeitherSellsNorSendsForCoins) {
    // Taps the row right after the exit button, with no time between for the panel to leave.
    const auto tapAsItCloses = [&] {
        play.Tap(View().exitButton->Object());
        play.Tap("PowerRow");
    };
    Coins().Add(30);
    OpenBuilt();
    tapAsItCloses();
    EXPECT_EQ(Coins().Value(), 30);
    EXPECT_EQ(play->upgrades->power->currentLevelIndex, 0);

    // The second half empties the wallet, since a tap without coins takes the other path, to the
    // shop.
    Coins().Remove(Coins().Value());
    Open();
    tapAsItCloses();
    EXPECT_FALSE(play->ui->shopView->isShown);
}

TEST_F(UpgradesViewTest, TheLastLevelTakesNoMoreCoins) {
    Upgrade& power = *play->upgrades->power;
    // Set directly, which spares buying each level. With 10000 coins a refusal cannot be for lack
    // of money.
    power.currentLevelIndex = power.LastLevelIndex();
    Coins().Add(10000);
    OpenBuilt();
    play.Tap("PowerRow");
    EXPECT_EQ(Coins().Value(), 10000);
    EXPECT_FALSE(play->ui->shopView->isShown);
    EXPECT_THAT(TextsOf(play.Object("PowerRow")), Contains("MAX"));
    EXPECT_THAT(TextsOf(play.Object("PowerRow")), Each(Not(HasSubstr("→"))));
    ExpectWholeOnEveryScreen(play, play.Object("PowerRow"));
}

TEST_F(UpgradesViewTest, AnAuthoredAdvertisementOfferPaysForOneLevel) {
    play.Get<UpgradeButton>("PowerRow").forAds = true;
    play->advertising->bypass = true;
    // With no advertisement ready the tap grants nothing and the row shows its offline note.
    play->advertising->simulateRewardedAdNotReady = true;
    OpenBuilt();
    play.Tap("PowerRow");
    EXPECT_TRUE(play.Object("PowerRow/Offline").IsActive());

    play->advertising->simulateRewardedAdNotReady = false;
    play.Tap("PowerRow");
    // The offer is used up by the first tap, so the second must not bring another level.
    play.Tap("PowerRow");
    EXPECT_EQ(play->upgrades->power->currentLevelIndex, 1);
}

TEST_F(AuthoredOfferTest, OnALevelOutOfReachItIsWithdrawnBeforeTheViewFirstOpens) {
    const UpgradeButton& row = play.Get<UpgradeButton>("PowerRow");
    // Checked before the first opening: the row has to withdraw the offer while the view is still
    // closed.
    EXPECT_FALSE(row.forAds);
    OpenBuilt();
    EXPECT_TRUE(row.pricePanel->IsActive());
    EXPECT_FALSE(row.adsPanel->IsActive());
}

TEST_F(UpgradesViewTest, AnOfferIsWithdrawnWhenCoinsCrossThePriceWhileTheViewIsClosed) {
    UpgradeButton& row = play.Get<UpgradeButton>("PowerRow");
    // Goes up across the price of 20 and then down across it again, from 0 to 30 and back. The
    // offer is set anew each round, because the first crossing has withdrawn it.
    for (const int change : {30, -30}) {
        row.forAds = true;
        // A frame without any change must leave the offer alone, so that the crossing is what
        // withdraws it.
        play.RunFrames();
        ASSERT_TRUE(row.forAds) << "nothing has changed yet";
        change > 0 ? Coins().Add(change) : Coins().Remove(-change);
        play.RunFrames();
        EXPECT_FALSE(row.forAds) << change;
    }
}

TEST_F(UpgradesViewTest, TheDotIgnoresWorkers) {
    const SceneObject& dot = *play->ui->gameView->upgradesViewButtonNotif;
    // 19 coins would pay for workers at 5 but for no other second level, and the dot stays off.
    // One more coin reaches the 20 of the others.
    Coins().Add(19);
    play.Run(1s);
    EXPECT_FALSE(dot.IsActive());
    Coins().Add(1);
    play.RunFrames();
    EXPECT_TRUE(dot.IsActive());
}

TEST_F(UpgradesViewTest, ASkinIsPaidOnceAndChangesTheLeaderAndItsPowersAtOnce) {
    // Compares the head model on the player with that of the selected skin's prefab, and is false
    // when no skin is selected.
    const auto looksLikeTheSelectedSkin = [&] {
        const auto modelOf = [](const Component& body) {
            return body.Object().Find(".//Head")->GetComponent<MeshRenderer>()->model;
        };
        const assets::ShopSkin* skin = play->skins->selectedSkin;
        return skin && modelOf(*play.GetPlayer().changeSkinAbility) == modelOf(*skin->skinPrefab);
    };
    Gems().Add(79);
    OpenBuilt();
    play.Tap("SkinsTab");
    // 79 gems are one short of the 80 for the ranger, so nothing is taken.
    play.Tap("RangerCard");
    EXPECT_EQ(Gems().Value(), 79);

    // 79 + 60 = 139; the ranger leaves 59 and the polar skin 9, the sum found after the restart.
    Gems().Add(60);
    play.Tap("RangerCard");
    play.RunFrames();
    EXPECT_TRUE(looksLikeTheSelectedSkin());
    EXPECT_TRUE(play->characters->loadedUnlimitedDog);
    EXPECT_THAT(TextsOf(play.Object("CleaningSpeedStat")), Contains("+2"));

    play.Tap("PolarCard");
    // The powers follow the skin that is worn: choosing polar takes the ranger's dog away and
    // brings the frost resistance.
    EXPECT_FALSE(play->characters->loadedUnlimitedDog);
    EXPECT_TRUE(play.GetPlayer().receiveAreaDamage->freezeResistance);
    ExpectWholeOnEveryScreen(play, play.Object("SkinsPage"));
    play.Tap("HealthTab");
    ExpectWholeOnEveryScreen(play, play.Object("HealthPage"));
    EXPECT_THAT(TextsOf(play.Object("FrostResistance")), Contains("100%"));

    play.Tap("SkinsTab");
    // The ranger is already owned, so going back to it is free and the number of payments stays at
    // two.
    play.Tap("RangerCard");
    EXPECT_FALSE(play.GetPlayer().receiveAreaDamage->freezeResistance);
    EXPECT_THAT(play.Events("payment_gem"), SizeIs(2));

    play.Restart();
    EXPECT_EQ(Gems().Value(), 9);
    EXPECT_TRUE(looksLikeTheSelectedSkin());
    EXPECT_TRUE(play->characters->loadedUnlimitedDog);

    // Taking the skins away ends their powers at once, and the next run starts with none selected.
    play->shop->skins->UnPurchaseAllSkins();
    EXPECT_FALSE(play->characters->loadedUnlimitedDog);
    play.Restart();
    EXPECT_FALSE(play->skins->selectedSkin);
}

TEST_F(UpgradesViewTest, TheCameraLeansBelowTheHeadquartersOnEveryTab) {
    OpenBuilt();
    const BuildingHeadquarter& headquarter = *play.GetLocation().GetBuildedHeadQuarter();
    // The camera target sits 2 units under the building, and changing tabs must not move it.
    const Vec3 below = headquarter.Position() - Vec3(0.0f, 2.0f, 0.0f);
    for (const char* tab : {"HealthTab", "SkinsTab", "UpgradesTab"}) {
        play.Tap(tab);
        play.Run(1s);
        EXPECT_LT(Distance(View().Lean(play.Player()), below), 0.01f) << tab;
    }
}

TEST_F(UpgradesViewTest, WithoutASkinTheResistancesKeepTheirOwnText) {
    OpenBuilt();
    play.Tap("HealthTab");
    Text& frost = play.Get<Text>("FrostResistance/Value");
    Text& infection = play.Get<Text>("InfectionResistance/Value");
    EXPECT_EQ(frost.GetText(), "0");
    // A text of the test's own shows whether the view writes here: without a skin it has to
    // survive the next frames.
    frost.SetText("none");
    play.RunFrames();
    EXPECT_EQ(frost.GetText(), "none");

    SelectSkin(play, "polar");
    play.RunFrames();
    EXPECT_EQ(frost.GetText(), "100%");
    // The polar skin resists frost alone, so the other value keeps its text.
    EXPECT_EQ(infection.GetText(), "0");
}

TEST(ShopSkins, AStoredChoiceCountsOnlyForASkinThatIsOwned) {
    // Fills the store before the game reads it: runner is owned, but the stored choice names
    // ranger, which is not marked as available, so no skin is selected.
    Playground play("flat", {.store = [](Preferences& store) {
                        store.SetInt("skin_runner_isAvailable", 1);
                        store.SetString("SelectedSkin", "ranger");
                    }});
    EXPECT_FALSE(play->skins->selectedSkin);
}

}  // namespace
}  // namespace rebloom
