/*
 * Takes trees through being chopped, paying wood and growing back, and tokens through their pool.
 * A felled tree hands over to a living one, which regrows in place when felled in its turn. Most
 * tests deal damage directly to skip the chopping; the first and the squad test let the characters
 * do the work.
 */
#include "game/worksites/trees/trees.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/ui/game_view/bars_views.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/tokens/extracted_resource.h"
#include "game/worksites/tokens/extracted_resources.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/tree_health_bar.h"
#include "tests/game/worksites/sites.h"

namespace rebloom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

std::string TreeAt(float distance, std::string_view fields = "") {
    return fmt::format(R"({{"template": "worksites/test_tree", "position": [0, 0, {}],
                            "components": {{"Tree": {{{}}}}}}})",
                       distance, fields);
}

int CountStandingParts(const Tree& tree) {
    return static_cast<int>(std::ranges::count_if(
        tree.parts, [](const Tree::TreePart& part) { return part.sceneObject->IsActive(); }));
}

TEST(Tree, IsChoppedPartByPartUnderItsBarAndPaysOnce) {
    Playground play(LevelWith(TreeAt(10.0f)));
    const Tree& tree = play.Get<Tree>("Tree");
    play.GetPlayer().Teleport(tree.Position() + south * 2.2f);
    const TreeHealthBar& bar = *play->ui->treeHealthBarsView->playerTreeHealthBar;

    std::vector<int> parts;
    for (int health = 8; health > 0; health -= 2) {
        // Waiting for each exact value also checks the strength of a blow: one that took more than
        // 2 would skip a value and time out.
        ASSERT_TRUE(play.RunUntil([&] { return tree.currentHealth == health; }));
        parts.push_back(CountStandingParts(tree));
    }
    // The counts fit three parts, rounded up. At 4 of 10 health, 3 * 0.4 = 1.2 leaves two
    // standing, so a part falls only when its whole share is gone.
    EXPECT_THAT(parts, ElementsAre(3, 2, 2, 1));
    EXPECT_TRUE(bar.Object().IsActive());
    EXPECT_FLOAT_EQ(bar.health01, 0.2f);

    ASSERT_TRUE(play.RunUntil([&] { return tree.currentHealth == 0; }));
    EXPECT_EQ(CountStandingParts(tree), 0);
    EXPECT_EQ(play.Resource("wood").Value(), 0);
    // The tree is already felled but its wood has not arrived yet. Another deadly blow at this
    // moment must not pay a second time.
    play.Get<Tree>("Tree").AddDamageComponent(1000);
    play.Run(3s);
    EXPECT_EQ(play.Resource("wood").Value(), 5);
    EXPECT_FALSE(bar.Object().IsActive());
    EXPECT_TRUE(play.WalkTo(tree.Position() + north, 1s)) << "a stump is no obstacle";
}

TEST(Tree, ComesBackInLeafAndCannotBeHurtWhileItGrows) {
    Playground play(LevelWith(TreeAt(10.0f)),
                    {.levelFields = R"("woodRewardOnDestroyMultiplierKey": "1.5")"});
    Tree& dead = play.Get<Tree>("Tree");
    dead.AddDamageComponent(1000);
    ASSERT_TRUE(play.RunUntil([&] { return dead.wasReplacedByAliveTree; }));
    Tree& living = *dead.aliveTree;
    EXPECT_FALSE(dead.Object().IsActive());
    // The plain reward of 5 times 1.5 is 7.5, paid as 8.
    EXPECT_EQ(play.Resource("wood").Value(), 8);
    EXPECT_EQ(living.woodRewardOnDestroy, 12);

    ASSERT_TRUE(play.RunUntil([&] { return CountStandingParts(living) == 1; }));
    // The first part to return is the last one in the list.
    EXPECT_TRUE(living.parts.back().sceneObject->IsActive());
    // This damage lands while the tree is growing and has to be dropped, not kept for later: the
    // tree becomes choppable with its full 10 health.
    living.AddDamageComponent(1000);
    ASSERT_TRUE(play.RunUntil([&] { return living.IsChoppable(); }));
    EXPECT_EQ(living.currentHealth, 10);
    EXPECT_TRUE(living.colliders[0]->IsActive());

    living.AddDamageComponent(1000);
    play.Run(8s);
    EXPECT_TRUE(living.IsChoppable());
    // The second felling adds no third tree: the living one grew back itself, and the list holds
    // just it and the dead one.
    EXPECT_THAT(play.GetLocation().trees, SizeIs(2));
}

TEST(Tree, WithNothingToTurnIntoRegrowsAsItIs) {
    Playground play(LevelWith(TreeAt(10.0f, R"("regenerationTreesPrefabs": [])")));
    // Both sources of a replacement have to be empty, the tree's own list and the shared one, or
    // the tree would be replaced instead of regrowing.
    play->trees->treesWithLeafs.clear();
    Tree& tree = play.Get<Tree>("Tree");
    tree.AddDamageComponent(1000);
    play.Run(8s);
    EXPECT_TRUE(tree.IsChoppable());
}

TEST(Tree, WithFewChildrenIsReplacedAllTheSame) {
    // The pole is its own model and has no children, so replacing it cannot count on finding any
    // parts.
    Playground play(LevelWith(R"({"name": "Pole", "position": [0, 0, 10],
                                  "components": {"Tree": {"model": "."}}})"));
    Tree& pole = play.Get<Tree>("Pole");
    pole.RestoreImmediate();
    ASSERT_TRUE(pole.aliveTree);
    EXPECT_TRUE(pole.aliveTree->IsChoppable());
}

TEST(Trees, AreSharedOutAmongTheSquad) {
    Playground play(LevelWith(R"({"template": "worksites/test_tree",
        "copies": [[0, 0, 8], [3, 0, 7], [-3, 0, 7]]},)" +
                              std::string(twoWorkers)),
                    {.settings = "power_1,1\n"});
    ASSERT_TRUE(
        play.RunUntil([&] { return play.GetPlayer().leaderAbility->joinedCharactersCount == 2; }));
    play.WalkTo({0.0f, 0.0f, 6.3f});

    const auto& trees = play.GetLocation().trees;
    EXPECT_TRUE(play.RunUntil(
        [&] {
            // All three trees have to be damaged yet standing at the same moment. If two of the
            // three characters shared a tree, one would stay at full health.
            return std::ranges::all_of(trees, [](const Ref<Tree>& tree) {
                return tree->currentHealth > 0 && tree->currentHealth < tree->maxHealth;
            });
        },
        8s));

    play.Steer(south, 2s);
    EXPECT_TRUE(std::ranges::none_of(trees, &Tree::isBeingChoppedRightNow));
}

TEST(TokenPool, GrowsWhenItRunsOutAndTakesItsTokensBack) {
    Playground play;
    ExtractedResourcePool& coins = *play->extractedResources->coinPool;
    const int prewarmed = static_cast<int>(coins.pool.size());
    const LogCapture log;
    // The loop runs once more than there are tokens, so the last Get finds the pool empty and
    // makes it grow, just once. At 1 coin each, that pays prewarmed + 1.
    for (int i = 0; i <= prewarmed; ++i) {
        coins.Get().Play({3.0f, 0.0f, 3.0f}, 1, true);
    }
    EXPECT_THAT(log.Lines(LogLevel::Info), Contains("Pool Expanded: Coins").Times(1));

    play.Run(3s);
    EXPECT_EQ(play.Resource("money").Value(), prewarmed + 1);
    EXPECT_TRUE(std::ranges::all_of(coins.pool, &ExtractedResource::isFree));
}

}  // namespace
}  // namespace rebloom
