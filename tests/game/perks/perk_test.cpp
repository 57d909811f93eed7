/*
 * Checks the rules that the perks share, then those of single perks and of the perk button, by
 * playing small levels on a simulated clock. An offer starts through Activate or through its
 * trigger, a tap on its button accepts it, and isApplied follows some time after the tap, so the
 * tests let time pass between these steps. Levels made with WithAllPerks offer nothing by
 * themselves, which leaves the moment of the offer to the test. Outcomes are read from the perk's
 * fields, the logged events, the resources and the stored use count.
 */
#include "engine/canvas/canvas_element.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/flow/win/game_player_death.h"
#include "game/perks/perks_components.h"
#include "game/perks/perks_view.h"
#include "game/services/ads/advertising.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/ui/upgrades/upgrades_view.h"
#include "tests/game/perks/offers.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Perk, IsOfferedByTimeLapsesAndComesBackAfterItsInterval) {
    Playground play("flat", WithPerk("dynamite", R"("triggeringType": "byTime", "interval": 15,
                                                    "minGameTimeForTriggering": 3)"));
    const Perk& perk = *play->perks->dynamitePerk;
    play.Run(2.5s);
    EXPECT_FALSE(perk.isActive);
    // At 8 s an offer that began near 3 s is half gone, so it lasts about 10 s and lapses near 13
    // s. The interval of 15 s makes the next one due near 28 s: there is none at 27 s and one at
    // 29 s.
    play.Run(5.5s);
    EXPECT_TRUE(perk.IsOffered());
    EXPECT_NEAR(perk.perkButton->progressFill->fillAmount, 0.5f, 0.05f);

    play.Run(19s);
    EXPECT_FALSE(perk.perkButton->Object().IsActive());
    play.Run(2s);
    EXPECT_TRUE(perk.IsOffered());
    EXPECT_THAT(play.Events("perks_"), SizeIs(2));
}

TEST(Perk, IsNotOfferedAgainstTheLevelTheSkinOrThePlayersExperience) {
    const std::string byTime = R"("triggeringType": "byTime", "interval": 1)";
    // Each case has one thing that stands against the offer, in order: the trigger type, the
    // experience level, the skin, the lack of trapped residents and the tree trigger. The interval
    // and the minimum game time are both 1 s, so time alone would allow an offer well within the 5
    // s that are played.
    const struct {
        std::string_view perk;
        std::string parameters;
        std::string_view skin;
    } cases[] = {
        {"speed", R"("triggeringType": "byEvent", "interval": 1)", ""},
        {"speed", byTime + R"(, "requiredExperienceLevel": "data/experience#level3")", ""},
        {"speed", byTime, "runner"},
        {"dog", byTime, ""},  // nobody is trapped
        {"dynamite", byTime + R"(, "triggerByChoppingTree": 1)", ""},
    };
    for (const auto& [perk, parameters, skin] : cases) {
        Playground play("flat", WithPerk(perk, parameters + R"(, "minGameTimeForTriggering": 1)"));
        // An empty skin keeps the one the game starts with. The other is selected before any time
        // runs, so no offer can slip in ahead of it.
        if (!skin.empty()) {
            SelectSkin(play, skin);
        }
        play.Run(5s);
        EXPECT_THAT(play.Events("perks_"), IsEmpty()) << perk << ": " << parameters << skin;
    }
}

TEST(Perk, SpeedWaitsForALullInTheWork) {
    Playground play(LevelWith(SiteAt(2.0f)),
                    WithPerk("speed", R"("triggeringType": "byTime", "interval": 60,
                                         "minGameTimeForTriggering": 1)"));
    ASSERT_TRUE(play.RunUntil([&] { return Site(play).IsAllPiecesCleared(); }));
    play.HoldStick(south);
    // By now the minimum game time of 1 s has surely passed, yet there is no offer 1.8 s after the
    // last piece was cleared. One is there at 3.3 s, so a stretch without clearing has to pass as
    // well.
    play.Run(1.8s);
    EXPECT_FALSE(play->perks->speedPerk->isActive);
    play.Run(1.5s);
    EXPECT_TRUE(play->perks->speedPerk->isActive);
}

TEST(Perk, IsFreeOnceEverThenCostsASkipitOrAnAdvertisement) {
    Playground play("flat", WithAllPerks());
    // With a skipit in hand, an unchanged count after the first use shows that the use was free,
    // not that there was nothing to pay with.
    play.Resource("skipits").Set(1);
    Take(play, *play->perks->dynamitePerk);
    play.Run(1s);
    EXPECT_EQ(play.Resource("skipits").Value(), 1);

    // The use count has to survive the restart. If it were lost, the next use would be free again
    // and the skipit would not be spent.
    play.Restart();
    Perk& perk = *play->perks->dynamitePerk;
    Take(play, perk);
    play.Run(2s);
    EXPECT_EQ(play.Resource("skipits").Value(), 0);

    perk.Activate();
    play.Run(8s);  // the advertisement outlasts what is left of the offer
    play.Tap(perk.perkButton->Object());
    // The tap does not count as a use while the advertisement is still running. The count goes
    // from 2 to 3 only with the third use event.
    EXPECT_EQ(perk.usesCount, 2);
    ASSERT_TRUE(play.RunUntil([&] { return play.Events("perks_use").size() == 3; }, 10s));
    EXPECT_EQ(play.Store().GetInt("dynamite_perk_uses"), 3);
    EXPECT_EQ(play.Resource("skipits").Value(), 0);
    const auto forDynamite = HasSubstr("01_perk_dynamite");
    EXPECT_THAT(play.Events("skipits_use"), ElementsAre(forDynamite, forDynamite));
}

TEST(Perk, AnAdvertisementThatFailsLeavesNothingWaiting) {
    // The pointer to member selects the failure to simulate, so an advertisement that is not ready
    // and one that is skipped go through the same steps, each in a fresh game.
    for (bool Advertising::*failure :
         {&Advertising::simulateRewardedAdNotReady, &Advertising::simulateRewardedSkip}) {
        Playground play("flat", WithAllPerks());
        play->advertising->bypass = true;
        *play->advertising.*failure = true;
        Perk& perk = *play->perks->speedPerk;
        // One earlier use takes away the free one, so the tap in Take has to be paid for.
        perk.usesCount = 1;
        Take(play, perk);
        play.RunFrames();
        // Invoking the reward event by hand plays the part of a later reward from the popup. If
        // the failed request had left its handler subscribed, the perk would be accepted here and
        // would no longer be on offer.
        play->ui->noSkipitsView->onRewarded.Invoke();
        EXPECT_TRUE(perk.IsOffered());
    }
}

TEST(Perk, AcceptingOneLocksTheButtonsAndTakesAwayRivalOffersButNoEffect) {
    Playground play("trapped_pair", WithAllPerks());
    GamePerks& perks = *play->perks;
    // The workers are taken before the rest are offered, so their effect is already running when
    // speed is accepted. That separates a running effect, which stays, from the open offers of
    // dynamite and dogs, which go.
    Take(play, *perks.workersPerk);
    std::ranges::for_each(perks.All(), &Perk::Activate);
    Take(play, *perks.speedPerk);
    EXPECT_FALSE(perks.dynamitePerk->isActive);
    EXPECT_FALSE(perks.dogPerk->isActive);
    EXPECT_TRUE(perks.workersPerk->isApplied);

    // This tap follows the acceptance of speed with no time in between, so it falls within the
    // lock and the offer stays open. Take waits 2.1 s before its own tap, which is long enough for
    // the lock to open.
    play.Tap(perks.buildingSpeedPerk->perkButton->Object());
    EXPECT_TRUE(perks.buildingSpeedPerk->IsOffered());
    Take(play, *perks.buildingSpeedPerk);
    EXPECT_FALSE(perks.buildingSpeedPerk->IsOffered());
}

TEST(Perk, AnOfferHidesAndWaitsWhileTheUpgradesAreOpen) {
    Playground play(LevelWith(SiteAt(9.0f, R"("buildingPrefab": "worksites/buildings/town_hall")")),
                    WithAllPerks());
    DynamitePerk& perk = *play->perks->dynamitePerk;
    // The radius and the row of buttons have to appear and vanish together, while the offer itself
    // holds in both states.
    const auto expectInSight = [&](bool isInSight) {
        EXPECT_EQ(perk.radiusVisualization->Object().IsActive(), isInSight);
        EXPECT_NE(play->ui->perksView->perksButtonsMover->isHidden, isInSight);
        EXPECT_TRUE(perk.IsOffered());
    };
    perk.Activate();
    play->ui->upgradesView->Show(nullptr);
    // An offer lasts about 10 s in play, so one that still stands after 12 s shows that its time
    // does not run while the upgrades are open.
    play.Run(12s);
    expectInSight(false);
    play->ui->upgradesView->Hide();
    play.Run(1s);
    expectInSight(true);
}

TEST(PerkButton, IsGreyOnlyUntilItsFirstFrame) {
    Playground play("flat", WithAllPerks());
    for (const Perk* perk : play->perks->All()) {
        const PerkButton& button = *perk->perkButton;
        EXPECT_EQ(button.canvasGroup->alpha, button.disabledAlpha) << perk->Id();
        EXPECT_EQ(button.GetComponent<GreyOut>()->effectFactor, 1.0f) << perk->Id();
    }
    const PerkButton& button = *play->perks->speedPerk->perkButton;
    // The indicator is switched on by hand so that the first frame has something to switch off.
    // Otherwise the last check could pass without the button doing anything.
    button.connectionIndicator->SetActive(true);
    play->perks->speedPerk->Activate();
    play.RunFrames();
    EXPECT_EQ(button.canvasGroup->alpha, 1.0f);
    EXPECT_EQ(button.GetComponent<GreyOut>()->effectFactor, 0.0f);
    EXPECT_FALSE(button.connectionIndicator->IsActive());
}

TEST(PerkButton, ShowsHowTheNextUseIsPaidUnlessThePopupCoversIt) {
    Playground play("flat", WithPerk("dynamite", R"("triggeringType": "byEvent", "perkPrice": 5)"));
    DynamitePerk& perk = *play->perks->dynamitePerk;
    const PerkButton& button = *perk.perkButton;
    perk.usesCount = 1;
    perk.Activate();
    // The price is 5, so 4 gems hide the gems panel and exactly 5 show it. The skipits panel shows
    // either way, even though no skipit has been given yet.
    for (const int gems : {4, 5}) {
        play.Resource("gems").Set(gems);
        play.RunFrames();
        EXPECT_TRUE(button.skipitsPanel->IsActive());
        EXPECT_EQ(button.gemsPanel->IsActive(), gems == 5);
    }
    EXPECT_EQ(button.gemsTxt->GetText(), "5");

    play.Resource("skipits").Set(1);
    // The wait lets the button slide in and the tap lock open. An earlier tap would be ignored and
    // the clock would not appear.
    play.Run(2.1s);
    play.Tap(perk.perkButton->Object());
    play.RunFrames();
    ASSERT_TRUE(button.timePanel->IsActive());
    EXPECT_EQ(button.topLeftIconsCG->alpha, 1.0f) << "the price of the next use stays in sight";
    // The clock and the icons are compared as screen rectangles, so an overlap is found even if
    // they hang under different parents.
    const Rect clock = button.timePanel->GetComponent<RectTransform>()->ScreenRect();
    for (const SceneObject* icon : {&*button.skipitsPanel, &*button.adsPanel, &*button.gemsPanel}) {
        EXPECT_TRUE(icon->IsActive()) << icon->name;
        EXPECT_TRUE(icon->GetComponent<RectTransform>()->ScreenRect().Intersection(clock).IsEmpty())
            << icon->name << " lies under the clock";
    }

    // The purse does not change between the last check and this one, so only the open popup can
    // explain why the price icons vanish.
    play->ui->noSkipitsView->Show("onSkipitsCounterClick", nullptr, false);
    play.RunFrames();
    EXPECT_FALSE(button.skipitsPanel->IsActive());
    EXPECT_FALSE(button.gemsPanel->IsActive());
    EXPECT_EQ(button.topLeftIconsCG->alpha, 0.0f);
}

TEST(Perk, WithdrawnBeforeItsEffectItNeverStarts) {
    Playground play("flat", WithAllPerks());
    Take(play, *play->perks->speedPerk);
    // The player dies right after the tap, before the perk is applied. The 2 s that follow would
    // be enough for the effect to start if the accepted offer were still alive.
    play->playerDeath->OnPlayerDead();
    play.Run(2s);
    EXPECT_FALSE(play->perks->speedPerk->isApplied);
    EXPECT_THAT(play.Events("perks_use"), IsEmpty());
}

TEST(Perk, TakesEffectWithoutTheSoundsOfAnUpgradeOrOfAUnitJoining) {
    for (const auto& [id, joined] : {std::pair{GamePerks::SPEED_PERK_PLACEMENT, 0},
                                     {GamePerks::BUILDING_SPEED_PERK_PLACEMENT, 0},
                                     {GamePerks::WORKERS_PERK_PLACEMENT, 5}}) {
        Playground play("flat", WithAllPerks());
        const GameAudio& audio = *play->gameAudio;
        // The array needs a name of its own: std::ranges::find on a temporary array returns a
        // dangling marker instead of an iterator, and the double dereference below would not
        // compile.
        const std::array<Perk*, 5> perks = play->perks->All();
        Perk& perk = **std::ranges::find(perks, id, &Perk::Id);
        Take(play, perk);
        int heard = 0;
        // Returning false lets this probe run inside RunUntil without ending it. The first run
        // then ends on isApplied alone and the second lasts its full second. The counts add up
        // over the polls, so a sound caught by a single poll still leaves heard above zero.
        const auto listen = [&] {
            heard += audio.onUpgrade->PlayingCount() + audio.unitJoin->PlayingCount();
            return false;
        };
        ASSERT_TRUE(play.RunUntil([&] { return listen() || perk.isApplied; }, 2s));
        EXPECT_FALSE(play.RunUntil(listen, 1s));
        EXPECT_EQ(heard, 0) << id;
        EXPECT_EQ(SquadOf(play).joinedCharactersCount, joined) << id;
    }
}

TEST(SpeedPerk, SpeedsUpAndTrailsTheSquadForItsDuration) {
    Playground play(LevelWith(twoWorkers), WithAllPerks());
    const auto trails = [&] {
        return play.GetWorld().Filter<components::CharacterHasSpeedBoostEffect>().Count();
    };
    // This is a reference, so each later read gives the controller's present value, while
    // usualSpeed keeps a copy from before the perk. The controller has to stay alive for the whole
    // test.
    const float& speed = play.GetPlayer().advancedWalkerController->movementSpeed;
    const float usualSpeed = speed;
    Take(play, *play->perks->speedPerk);
    play.Run(20s);
    EXPECT_GT(speed, usualSpeed);
    // The three trails belong to the leader and the two workers. The effect still holds 20 s after
    // the tap and is over at 21 s.
    EXPECT_EQ(trails(), 3);
    play.Run(1s);
    EXPECT_EQ(speed, usualSpeed);
    EXPECT_EQ(trails(), 0);
}

TEST(BuildingSpeedPerk, IsOfferedAtAWellFundedSiteAndRacesItsTokens) {
    Playground play(LevelWith(SiteAt(3.5f, R"("buildingPrice": {"prices": [
                        {"collectableResource": "data/resources/rubble", "price": 300}]})")),
                    WithPerk("buildingSpeed", R"("triggeringСhance": 1)"));
    SkipToPlot(Site(play));
    // The purse holds exactly the price, which is enough for the site to count as well funded.
    play.Resource("rubble").Set(300);
    const Perk& perk = *play->perks->buildingSpeedPerk;
    ASSERT_TRUE(play.RunUntil([&] { return perk.IsOffered(); }));
    // Measures the pace of payment as the drop in rubble over one second. Each call also moves the
    // game on by that second.
    const auto paidInASecond = [&] {
        const int before = play.Resource("rubble").Value();
        play.Run(1s);
        return before - play.Resource("rubble").Value();
    };
    const int usualPace = paidInASecond();

    play.Tap(perk.perkButton->Object());
    // The perk needs a moment after the tap to take effect. Measuring at once would mix the usual
    // pace into the faster one.
    play.Run(0.7s);
    EXPECT_GT(paidInASecond(), 2 * usualPace);
    EXPECT_TRUE(play.GetWorld().Filter<components::HasSpeedBoostEffect>().Any());
    play.Run(20s);
    EXPECT_FALSE(play.GetWorld().Filter<components::HasSpeedBoostEffect>().Any());
}

}  // namespace
}  // namespace rebloom
