/*
 * Places heaps and trees around the player and checks how the squad goes up to work by itself:
 * which target it picks, when it starts, and what is shown meanwhile. Tests set up a flat scene,
 * move the player by teleport or stick, and then wait for component records to appear in the
 * entity world. Those records are the evidence for cleaning, hammering and outlines, while bars
 * and layers are read from the objects.
 */
#include "game/core/game_layers.h"
#include "game/squad/approach/approach_components.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/tree_health_bar.h"
#include "tests/game/squad/squad_support.h"

namespace rebloom {
namespace {

const std::string heapToTheNorth = R"(
    {"name": "Site", "template": "worksites/heaps/fallen_house", "position": [0, 0, 12]})";

// Counts the entities that hold the record at this moment, so the result changes from frame to
// frame.
template <class Record>
int CountWith(const Playground& play) {
    return play.GetWorld().Filter<Record>().Count();
}

TEST(Approach, OutlinesFarWorkButWalksOnlyToWorkInReachAndOnlyWhenLetGo) {
    Playground play(FlatWith(heapToTheNorth));
    play.Run(1s);
    EXPECT_EQ(CountWith<components::ShouldHaveOutline>(play), 1);
    // At 12 away the heap already has its outline, but the idle player must not set off towards
    // it.
    EXPECT_LT(Length(play.Player()), 0.1f);

    play.GetPlayer().Teleport({-2.0f, 0.0f, 7.0f});
    // From here the heap is in reach. While the stick is held east, z must stay near 7, as a pull
    // to the work would raise it; cleaning starts after the stick is released.
    play.Steer(east, 0.6s);
    EXPECT_NEAR(play.Player().z, 7.0f, 0.3f);

    EXPECT_TRUE(play.RunUntil(
        [&] { return CountWith<components::CharacterCleaningRuinsAnimation>(play) == 1; }, 2s));
}

TEST(Approach, TheNearerKindOfWorkWins) {
    Playground play(FlatWith(heapToTheNorth + R"(,
        {"template": "worksites/trees/dead_oak", "position": [0, 0, 6]})"));
    // At 7.5 the tree is 1.5 away and wins. At 8.2 its centre is 2.2 away and that of the heap
    // 3.8, yet the ruins win, because a piece of them is the target and not the centre of the
    // site.
    for (const auto& [z, kind] : {std::pair{7.5f, CameUpCaseTargetType::tree},
                                  std::pair{8.2f, CameUpCaseTargetType::ruinsPiece}}) {
        play.GetPlayer().Teleport(north * z);
        play.RunFrames();
        EXPECT_TRUE(IsApproaching(play.GetWorld(), play.GetPlayer().entityId, kind)) << z;
    }
}

TEST(Approach, FollowersChopATreeEachUnderItsOwnBar) {
    Playground play(FlatWith(R"({"template": "worksites/trees/dead_oak",
                                 "copies": [[0, 0, 10], [-3.5, 0, 10], [3.5, 0, 10]]})"));
    RecruitWorker(play, {-0.5f, 0.0f, 6.0f});
    RecruitWorker(play, {0.5f, 0.0f, 6.0f});
    play.GetPlayer().Teleport(north * 8.2f);

    const auto isHurt = [](const Ref<Tree>& tree) { return tree->currentHealth < tree->maxHealth; };
    const auto shownBars = [&] {
        // The pool also keeps bars that are not in use, so only active ones count.
        return std::ranges::count_if(play->ui->treeHealthBarsView->barsPool,
                                     [](const auto& bar) { return bar->Object().IsActive(); });
    };
    ASSERT_TRUE(
        play.RunUntil([&] { return std::ranges::all_of(play.GetLocation().trees, isHurt); }, 2s));
    // Three trees are hurt, but this pool shows two bars, as many as there are followers.
    EXPECT_EQ(shownBars(), 2);

    play.Steer(south, 1s);
    EXPECT_EQ(shownBars(), 0);
}

TEST(Approach, FollowersCleanAlongAndThenAllHammerAroundTheSite) {
    Playground play(FlatWith(heapToTheNorth + R"(,
        {"template": "worksites/heaps/fallen_house", "position": [20, 0, -20],
         "components": {"Ruins": {"id": 2}}})"));
    const Character& first = RecruitWorker(play, {-2.0f, 0.0f, 5.0f});
    // With the first worker at x = -2, these fill x = -1 to 2, which makes a row of five.
    for (int i = 1; i < 5; ++i) {
        RecruitWorker(play, {i - 2.0f, 0.0f, 5.0f});
    }
    play.GetPlayer().Teleport(north * 8.0f);
    ASSERT_TRUE(play.RunUntil(
        [&] { return CountWith<components::CharacterCleaningRuinsAnimation>(play) >= 3; }, 5s));

    // Six hammering characters are the five workers and the player.
    ASSERT_TRUE(
        play.RunUntil([&] { return CountWith<components::CharacterBuilderAnimation>(play) == 6; }));
    EXPECT_EQ(first.Object().GetLayer(), play->layers->transparentCharacterLayer);

    ASSERT_TRUE(play.RunUntil([&] { return play.Get<Ruins>("Site").IsBuildingFinished(); }));
    // The layer is compared after two more frames, which gives the systems time to react to the
    // finished building.
    play.RunFrames(2);
    EXPECT_EQ(first.Object().GetLayer(), play->layers->characterLayer);
    EXPECT_EQ(CountWith<components::CharacterAutoCameUp>(play), 0);
}

}  // namespace
}  // namespace rebloom
