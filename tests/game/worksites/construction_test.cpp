/*
 * Follows a building site from the cleared heap to the finished house by running a playground
 * level and watching the wallet, the building and its displays. The usual path is SkipToPlot, then
 * a player standing still near the plot, which creates the building; payments then move resources
 * from the wallet into it until it is constructed and the reward tokens fly. Tests stock the
 * wallet to decide how far construction gets, and hold the stick to keep it from starting or going
 * on. Most waits use RunUntil on a condition, so they do not depend on exact timings.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/squad/health/character_death.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/widgets/transform_mover.h"
#include "game/worksites/construction/building_part.h"
#include "game/worksites/construction/building_progress_bar.h"
#include "game/worksites/construction/building_resources_counter.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/headquarters/building_headquarter.h"
#include "game/worksites/plots/building_cell_leave_area.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/tokens/tokens_components.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The z at which most sites here are placed. A player steered north from the start comes to rest
// about 3 short of it.
constexpr float outOfReach = 15.0f;

// Takes the site to an empty plot, puts the player 4.5 south of it and waits for the building to
// appear. Nothing is paid for here, so a test that wants progress must fill the wallet. The wait
// is checked with EXPECT because gtest's ASSERT macros need a function that returns void.
Building& StartBuilding(Playground& play) {
    SkipToPlot(Site(play));
    play.GetPlayer().Teleport(Site(play).Position() + south * 4.5f);
    EXPECT_TRUE(play.RunUntil([&] { return Site(play).GetBuilding() != nullptr; }));
    return *Ref(Site(play).GetBuilding());
}

// Relies on FindAll leaving out parts that have not been raised yet, so the count grows with the
// payments.
int CountShownParts(const Building& building) {
    return static_cast<int>(building.Object().FindAll<BuildingPart>().size());
}

TEST(Plot, PushesEverybodyOffEvenAgainstTheStickAndOnlyThenTurnsSolid) {
    Playground play(LevelWith(SiteAt(outOfReach) + "," + std::string(twoWorkers)));
    play.Run(1s);
    Ruins& site = Site(play);
    for (const Ref<RuinsPiece>& piece : site.pieces) {
        piece->ClearImmediate();
    }
    play.WalkTo(site.Position());
    play.Run(1s);
    // The player must be standing on the plot when cleaning finishes, or there would be nobody to
    // push off and the collider could turn on at once.
    play.GetPlayer().Teleport(site.Position());
    site.FinishCleaning();
    const BuildingCell& plot = *site.createdBuildingCell;
    play.RunFrames(2);
    // The stick stays held to the end of the test, so the push has to win against steering towards
    // the plot.
    play.HoldStick(north);
    play.RunFrames(5);
    EXPECT_FALSE(plot.colliders[0]->IsEnabled());
    EXPECT_FALSE(plot.AllowToBuild());

    ASSERT_TRUE(play.RunUntil([&] { return plot.colliders[0]->IsEnabled(); }, 5s));
    for (const Ref<Character>& worker : play.GetLocation().characters) {
        // At the moment the collider turns on, no character may still be inside the leave area, or
        // the solid plot would enclose them.
        EXPECT_FALSE(plot.leaveArea->InArea(worker->Position()));
    }
    play.Run(2s);
    // Two more seconds of steering north do not bring the player back in: they stay more than 2.5
    // south of the centre.
    EXPECT_LT(play.Player().z, site.Position().z - 2.5f);
    EXPECT_TRUE(site.buildingResourcesCounter->Object().IsActive());
}

TEST(Construction, StartsOnlyOnceThePlayerLetsGo) {
    Playground play(LevelWith(SiteAt(outOfReach)));
    Ruins& site = Site(play);
    SkipToPlot(site);
    play.HoldStick(north);
    play.Run(4s);
    // The player is at the plot, about z = 12 for a site at 15, yet nothing is built while the
    // stick is held. The position is checked first so that the missing building cannot be put down
    // to distance.
    EXPECT_NEAR(play.Player().z, outOfReach - 3.0f, 0.5f);
    EXPECT_EQ(site.GetBuilding(), nullptr);

    play.ReleaseStick();
    EXPECT_TRUE(play.RunUntil([&] { return site.GetBuilding() != nullptr; }, 2s));
}

TEST(Construction, IsStartedAlsoByAPlayerWhoLiesDeadAtThePlot) {
    Playground play(LevelWith(SiteAt(outOfReach)));
    Ruins& site = Site(play);
    SkipToPlot(site);
    // Killed before being moved, so the player is never alive within reach of the plot.
    play.GetPlayer().death->Kill();
    play.GetPlayer().Teleport(site.Position() + south * 3.4f);  // within reach of the border
    EXPECT_TRUE(play.RunUntil([&] { return site.GetBuilding() != nullptr; }, 2s));
}

TEST(Construction, PaysWhatTheWalletHasLineByLineAndNeverMoreThanIsMissing) {
    // The money reward is set to 0 because the test counts money to the end, and a reward would
    // blur the final sum.
    Playground play(
        LevelWith(SiteAt(outOfReach, R"("buildingReward": 0, "buildingPrice": {"prices": [
                        {"collectableResource": "data/resources/money", "price": 100},
                        {"collectableResource": "data/resources/wood", "price": 20}]})")),
        {.settings = "building_speed_1,5\n"});
    CollectableResource& money = play.Resource("money");
    CollectableResource& wood = play.Resource("wood");
    money.Set(3);
    wood.Set(50);
    Building& building = StartBuilding(play);

    ASSERT_TRUE(play.RunUntil([&] { return money.Value() == 0; }));
    // Price lines are paid in their order: wood is untouched until the money has run out.
    EXPECT_EQ(wood.Value(), 50);
    play.Run(2s);
    // Only the 20 wood asked for is taken, 50 - 20 = 30, although the wallet has more.
    EXPECT_EQ(wood.Value(), 30);
    EXPECT_FALSE(building.isConstructingRightNow);
    const auto& counter = Site(play).buildingResourcesCounter->items;
    // 3 of the 100 money is paid, so 97 is still shown, while the fully paid wood line is hidden.
    // Construction pauses here for lack of money.
    EXPECT_EQ(counter[0]->targetValue, 97);
    EXPECT_FALSE(counter[1]->Object().IsActive());

    money.Set(200);
    ASSERT_TRUE(play.RunUntil([&] { return building.IsConstructed(); }));
    // The remaining 97 comes out of the 200, which leaves 103.
    EXPECT_EQ(money.Value(), 103);
}

TEST(Construction, StartsNowhereWhileABuilderStandsAtAPlotThatIsStillClearing) {
    // The first builder waits at the plot that is still clearing, the second at a ready one.
    Playground play(LevelWith(SiteAt(outOfReach) + R"(,
        {"template": "squad/worker", "copies": [[0, 0, 18.5], [14, 0, 11.5]]},
        {"template": "worksites/test_site", "name": "Ready", "position": [14, 0, 15],
         "components": {"Ruins": {"id": 2}}})"));
    Ruins& ready = play.Get<Ruins>("Ready");
    SkipToPlot(ready);
    Site(play).FinishCleaning();
    const BuildingCell& clearing = *Site(play).createdBuildingCell;

    play.RunFrames(3);
    ASSERT_FALSE(clearing.AllowToBuild());
    // The ready plot has a builder 3.5 away, but the other plot, where the first builder waits,
    // does not allow building yet. That holds back both, and the ready one starts within two
    // frames of the clearing ending.
    EXPECT_EQ(ready.GetBuilding(), nullptr);
    ASSERT_TRUE(play.RunUntil([&] { return clearing.AllowToBuild(); }, 6s));
    play.RunFrames(2);
    EXPECT_NE(ready.GetBuilding(), nullptr);
}

TEST(Construction, RaisesThePartsWithThePaymentsAndPausesWhileThePlayerSteers) {
    Playground play(LevelWith(SiteAt(outOfReach)));
    play.Resource("rubble").Set(8);
    Building& building = StartBuilding(play);
    const auto invested = [&] { return building.investedResources.GetSum(); };
    ASSERT_TRUE(play.RunUntil([&] { return invested() == 1; }));

    play.HoldStick(north);
    play.RunFrames(5);
    // Read a few frames after the stick is pressed, so a payment made just as steering begins is
    // not counted against the pause.
    const int whenSteeringBegan = invested();
    play.Run(1s);
    EXPECT_EQ(invested(), whenSteeringBegan);
    play.ReleaseStick();

    std::vector<int> parts;
    for (int paid = 3; paid <= 8; ++paid) {
        // Every sum from 3 to 8 has to be seen, which works only because payments arrive one unit
        // at a time.
        ASSERT_TRUE(play.RunUntil([&] { return invested() == paid; }));
        parts.push_back(CountShownParts(building));
    }
    // The four parts appear at paid * 4 / 8, rounded down: 3 gives 1, 4 and 5 give 2, 6 and 7 give
    // 3, and 8 gives 4.
    EXPECT_THAT(parts, ElementsAre(1, 2, 2, 3, 3, 4));
}

TEST(Construction, EndsInABurstOfOneTokenPerIntervalThatPaysEachRewardOnce) {
    Playground play(LevelWith(SiteAt(outOfReach, R"("buildingRewardGems": 3)")));
    play.Resource("rubble").Set(8);
    Building& building = StartBuilding(play);
    ASSERT_TRUE(play.RunUntil([&] { return building.IsConstructed(); }));
    const TransformMover& scaffold = *building.buildingCell->scaffold;
    // The plot itself is switched off as soon as the house stands, but the scaffold's target must
    // outlive it to finish its move down.
    EXPECT_FALSE(building.buildingCell->Object().IsActive());
    EXPECT_TRUE(scaffold.target->IsActive()) << "it is still sinking";

    const auto tokens = play.GetWorld().Filter<components::ExtractedResourceAnimation>();
    play.RunFrames(6);
    EXPECT_EQ(tokens.Count(), 1);
    ASSERT_TRUE(play.RunUntil(
        [&] { return !play.GetWorld().Filter<components::BuildingRewardAnimation>().Any(); }));
    // When the reward animation is gone, all ten tokens are out and none has landed, so the wallet
    // still has no money. Rewards are credited on arrival, not on launch.
    EXPECT_EQ(tokens.Count(), 10);
    EXPECT_EQ(play.Resource("money").Value(), 0);

    play.Run(3s);
    EXPECT_EQ(play.Resource("money").Value(), 20);
    EXPECT_EQ(play.Resource("gems").Value(), 3);
    EXPECT_FALSE(scaffold.target->IsActive());
    // The completion animation must leave the building at its exact normal scale.
    EXPECT_EQ(building.Object().LocalScale(), Vec3(1.0f));
    EXPECT_FALSE(play.GetWorld().Filter<components::CharacterBuilderAnimation>().Any());
    EXPECT_THAT(play.Events("build_"), SizeIs(2));
}

TEST(Construction, ResumesAfterARestartAndPaysNoRewardForARestoredHouse) {
    Playground play(LevelWith(SiteAt(outOfReach)));
    const auto saveAndRestart = [&] {
        play->saves->SaveLevel();
        play.RunFrames();
        play.Restart();
    };
    play.Resource("rubble").Set(5);
    StartBuilding(play);
    play.Run(3s);
    saveAndRestart();
    // The whole 5 of 8 rubble was paid before saving. The site, its scaffold and its bar must come
    // back from the save without any new payment.
    EXPECT_FLOAT_EQ(Site(play).BuildingProgress(), 5.0f / 8.0f);
    EXPECT_TRUE(Site(play).createdBuildingCell->scaffold->target->IsActive());
    EXPECT_FLOAT_EQ(Site(play).buildingProgressBar->health01, 5.0f / 8.0f);

    play.Resource("rubble").Add(3);
    // The player has to be walked back to the plot after the restart before the last 3 rubble can
    // be paid.
    play.WalkTo(Site(play).Position() + south * 4.5f);
    play.Run(6s);
    saveAndRestart();
    play.Run(3s);
    EXPECT_EQ(CountShownParts(*Site(play).GetBuilding()), 4);
    EXPECT_FALSE(Site(play).buildingProgressBar->Object().IsActive());
    // The 20 was earned before the second save. A house restored as finished must not pay it
    // again, which would show 40.
    EXPECT_EQ(play.Resource("money").Value(), 20);
}

TEST(Construction, OfAFreeBuildingCompletesAtOnceAndLeavesItsBarAsItWas) {
    Playground play(LevelWith(SiteAt(outOfReach, R"("buildingPrice": {"prices": []})")));
    SkipToPlot(Site(play));
    play.RunFrames(3);
    const BuildingProgressBar& bar = *Site(play).buildingProgressBar;
    ASSERT_TRUE(bar.Object().IsActive());
    EXPECT_EQ(bar.healthTxt->GetText(), "0%");
    // With no prices, paid over total would be 0 / 0. A NaN would fail this comparison.
    EXPECT_EQ(bar.health01, 0.0f);
    // Still over its plot, and not wherever its template left it.
    const Vec3 over = Site(play).buildingContainer->Position() + bar.offset;
    EXPECT_TRUE(bar.rectTr->ScreenRect().Contains(
        Vec2(play->gameCamera->mainCamera->WorldToScreenPoint(over))));

    StartBuilding(play);
    // No frames are run after StartBuilding, so completion must come along with the building's
    // creation.
    EXPECT_THAT(play.Events("build_complete"), SizeIs(1));
    EXPECT_EQ(Site(play).GetProgress(), 1.0f);
}

TEST(Headquarters, AreFoundOnceFinishedAndTouchedByThePlayerAlone) {
    Playground play(LevelWith(SiteAt(outOfReach, R"("buildingPrefab": "worksites/headquarters")") +
                              "," + std::string(twoWorkers)));
    const Building& building = StartBuilding(play);
    // The player and the two workers make three. An unfinished headquarters counts workers too but
    // is not yet reported by the location.
    ASSERT_TRUE(play.RunUntil([&] { return building.charactersNearby == 3; }));
    EXPECT_EQ(play.GetLocation().GetBuildedHeadQuarter(), nullptr);

    play.Resource("rubble").Set(8);
    ASSERT_TRUE(play.RunUntil([&] { return play.GetLocation().GetBuildedHeadQuarter(); }));
    // The upgrades view has opened by now and is closed before the player is steered away.
    play.Tap("UpgradesView/Panel/Close");
    play.Run(0.5s);
    // Once finished, the building no longer counts the workers, only the player.
    EXPECT_EQ(building.charactersNearby, 1);
    EXPECT_TRUE(building.buildingHeadquarter->isTouched);
    play.HoldStick(north);
    play.RunFrames(5);
    EXPECT_FALSE(building.buildingHeadquarter->isTouched);
}

}  // namespace
}  // namespace rebloom
