/*
 * Follows a ruined site from the first touch to the finished building: characters clear the
 * pieces, the pieces pay rubble, and a plot appears. The tests of stacking, saving and unloading
 * skip the walking and start a piece's animation through Throw. Others feed save data straight
 * into the site, which must not lose progress or create anything twice.
 */
#include "game/core/ecs/ecs_controller.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/worksites/ruins/piece_systems.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/ruins/ruins_progress_bar.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Starts the cleaning animation directly, with no character involved. It takes time, so callers
// run the game before looking at its results.
void Throw(Playground& play, RuinsPiece& piece) {
    play->ecs->Get<systems::RuinsPieceCleaningAnimation>().Throw(play.GetWorld(), piece, east);
}

TEST(Ruins, AreClearedByALeaderWhoIsLeftAloneAndPayForEachPieceOnArrival) {
    Playground play(LevelWith(SiteAt(15.0f)));
    Ruins& site = Site(play);
    play.GetPlayer().Teleport(site.Position() + south * 4.5f);

    ASSERT_TRUE(play.RunUntil([&] { return site.ClearedPiecesCount() == 1; }));
    EXPECT_EQ(play.Resource("rubble").Value(), 0);
    EXPECT_TRUE(site.ruinsProgressBar->Object().IsActive());
    EXPECT_FALSE(site.createdBuildingCell);

    ASSERT_TRUE(play.RunUntil([&] { return site.IsAllPiecesCleared(); }));
    EXPECT_TRUE(site.createdBuildingCell);
    // Top lies on the other two and goes last, so once it is switched off all three pieces have
    // arrived: 3 * 2 rubble = 6.
    ASSERT_TRUE(play.RunUntil([&] { return !play.Object("Top").IsActive(); }));
    EXPECT_EQ(play.Resource("rubble").Value(), 6);
    EXPECT_FALSE(site.ruinsProgressBar->Object().IsActive());
    EXPECT_THAT(play.Events("start_cleaning_ruins"), SizeIs(1));
    EXPECT_THAT(play.Events("finish_cleaning_ruins"), SizeIs(1));
}

TEST(Ruins, AreNotTouchedByAPlayerWhoRunsThrough) {
    Playground play(LevelWith(SiteAt(8.0f)));
    play.HoldStick(north);
    ASSERT_TRUE(play.RunUntil([&] { return play.Player().z > 12.0f; }));
    EXPECT_FALSE(Site(play).touchedByCharacter);
}

TEST(Ruins, GiveEachCleanerAPieceOfTheirOwn) {
    Playground play(LevelWith(SiteAt(9.0f) + "," + std::string(twoWorkers)));
    ASSERT_TRUE(
        play.RunUntil([&] { return play.GetPlayer().leaderAbility->joinedCharactersCount == 2; }));
    play.WalkTo({0.0f, 0.0f, 6.0f});

    int mostSwings = 0;
    ASSERT_TRUE(play.RunUntil([&] {
        const auto swings = play.GetWorld().Filter<components::CharacterCleaningRuinsAnimation>();
        // The condition is checked again and again during the run, which makes it the place to
        // catch the peak of simultaneous swings.
        mostSwings = std::max(mostSwings, swings.Count());
        return Site(play).IsAllPiecesCleared();
    }));
    EXPECT_GE(mostSwings, 2);
    play.Run(3s);
    const Building* building = Site(play).GetBuilding();
    // Some of the rubble may already have gone into the building, so wallet and investment are
    // added up. Without a building nothing is invested.
    const int invested = building ? building->investedResources.GetSum() : 0;
    EXPECT_EQ(play.Resource("rubble").Value() + invested, 6);
}

TEST(StackedPiece, SinksWithEachSupportAndIsATargetOnlyOnTheFloor) {
    Playground play(LevelWith(SiteAt(15.0f)));
    RuinsPiece& top = play.Get<RuinsPiece>("Top");
    EXPECT_FALSE(top.IsTarget());

    Throw(play, play.Get<RuinsPiece>("Left"));
    play.Run(1s);
    // The first lost support lowers the top piece by two detection radii from 1.5, which still
    // leaves it off the floor. Losing the second brings it to 0, and it becomes a target.
    EXPECT_FLOAT_EQ(top.Position().y, 1.5f - 2.0f * top.detectionRadius);
    EXPECT_FALSE(top.IsTarget());

    Throw(play, play.Get<RuinsPiece>("Right"));
    play.Run(1s);
    EXPECT_FLOAT_EQ(top.Position().y, 0.0f);
    EXPECT_TRUE(top.IsTarget());
}

TEST(StackedPiece, DoesNotWaitForANeighbourAtItsOwnHeight) {
    Playground play(LevelWith(R"({"template": "worksites/test_site", "position": [0, 0, 15],
        "overrides": {"Heap/Right": {"position": [-0.5, 0, -1]}}})"));
    EXPECT_TRUE(play.Get<RuinsPiece>("Left").IsTarget());
    EXPECT_TRUE(play.Get<RuinsPiece>("Right").IsTarget());
}

TEST(StackedPiece, IsBlownAwayWithItsSupport) {
    Playground play(LevelWith(SiteAt(15.0f)));
    RuinsPiece& support = play.Get<RuinsPiece>("Left");
    // The explosion is set before the throw, because the top piece has to be carried off by what
    // happened to its support. The blast at z 20 is north of the site at 15, so the top flies
    // south, past 12.
    support.isExploded = true;
    support.explosionPosition = {0.0f, 0.0f, 20.0f};
    Throw(play, support);

    const RuinsPiece& top = play.Get<RuinsPiece>("Top");
    ASSERT_TRUE(play.RunUntil([&] { return top.isCleared; }, 3s));
    EXPECT_LT(top.Position().z, 12.0f);
}

TEST(RuinsRecord, BringsBackTheClearedPiecesAndIgnoresEntriesWithoutOne) {
    Playground play(LevelWith(SiteAt(15.0f)));
    Throw(play, play.Get<RuinsPiece>("Right"));
    play.Run(3s);
    play->saves->SaveLevel();
    play.RunFrames();
    play.Restart();

    Ruins::SaveData record = Site(play).GetSaveData();
    EXPECT_THAT(record.pieces, ElementsAre(0, 1, 0));
    EXPECT_FALSE(play.Object("Right").IsActive());
    EXPECT_EQ(play.Resource("rubble").Value(), 2);

    // Five entries meet three pieces, and the last two are ignored. The first entry clears Left.
    // The 0 in second place does not bring Right back, as it was cleared before, so the result is
    // 1, 1, 0.
    record.pieces = {1, 0, 0, 1, 1};
    Site(play).SetSaveData(record);
    EXPECT_THAT(Site(play).GetSaveData().pieces, ElementsAre(1, 1, 0));
}

TEST(RuinsRecord, AppliedTwiceMakesNoSecondPlotOrBuilding) {
    Playground play(LevelWith(SiteAt(15.0f)));
    Ruins& site = Site(play);
    Ruins::SaveData halfPaid = site.GetSaveDataAsCompleted();
    halfPaid.buildingInvestedResources.list[0].value = 4;

    site.SetSaveData(halfPaid);
    const int entities = play.GetWorld().EntityCount();
    site.SetSaveData(halfPaid);
    EXPECT_FLOAT_EQ(site.GetProgress(), 0.75f);

    // A half-paid record that arrives after the completed one must not undo the building. The
    // entity count was taken after the first record, so a second plot or building would show in
    // it.
    site.SetSaveData(site.GetSaveDataAsCompleted());
    site.SetSaveData(halfPaid);
    EXPECT_TRUE(site.IsBuildingFinished());
    EXPECT_EQ(play.GetWorld().EntityCount(), entities);
    EXPECT_THAT(site.Object().FindAll<BuildingCell>(Search::IncludeInactive), SizeIs(1));
    EXPECT_THAT(site.Object().FindAll<Building>(Search::IncludeInactive), SizeIs(1));
}

TEST(Ruins, LeaveNoBounceOrFlightBehindWhenUnloaded) {
    Playground play(LevelWith(SiteAt(15.0f)));
    World& world = play.GetWorld();
    const auto bounces = world.Filter<components::RuinsPieceCleaningAnimation>();
    const auto flights = world.Filter<components::RuinsPieceFlyAnimation>();
    Throw(play, play.Get<RuinsPiece>("Left"));
    // Left has to be in flight before Right is thrown, so that the unloading meets one piece in
    // each stage.
    ASSERT_TRUE(play.RunUntil([&] { return flights.Any(); }));
    Throw(play, play.Get<RuinsPiece>("Right"));

    play->locations->UnloadLocation();
    EXPECT_FALSE(bounces.Any());
    EXPECT_FALSE(flights.Any());
    EXPECT_FALSE(world.Filter<components::RuinsPiece>().Any());
}

TEST(Ruins, WithoutPiecesStartAsAPlotThatCanBeBuiltOn) {
    // With neither pieces nor prices the totals are zero, and progress must still come out as
    // exactly 1.
    Playground play(
        LevelWith(R"({"template": "worksites/ruins", "name": "Site", "position": [0, 0, 5],
        "components": {"Ruins": {"buildingPrice": {"prices": []}}}})"));
    EXPECT_TRUE(play.RunUntil([&] { return Site(play).IsBuildingFinished(); }, 5s));
    EXPECT_EQ(Site(play).GetProgress(), 1.0f);
}

}  // namespace
}  // namespace rebloom
