/*
 * Checks that the controller reports what the squad is doing, and that it finds or creates its
 * systems on demand. The first test walks the player through a small level and waits for each kind
 * of work.
 */
#include "game/core/ecs/ecs_controller.h"

#include "game/squad/characters/character.h"
#include "game/ui/feedback/outline_systems.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

TEST(EcsController, TellsWhatKindOfWorkIsGoingOn) {
    Playground play("hamlet");
    EcsController& ecs = *play->ecs;
    // Joins the names of all work going on, so two kinds at once match none of the single words
    // expected below.
    const auto work = [&] {
        return std::string(ecs.IsSomebodyCleaningRuinsRightNow() ? "cleaning" : "") +
               (ecs.IsSomebodyBuildingRightNow() ? "building" : "") +
               (ecs.IsSomebodyAttackingTrees() ? "chopping" : "");
    };
    EXPECT_EQ(work(), "");
    // An empty id must not count as a dead character.
    EXPECT_FALSE(ecs.IsCharacterDead(play.GetPlayer().entityId) || ecs.IsCharacterDead({}));

    ASSERT_TRUE(play.WalkTo({0, 0, -12}));
    EXPECT_TRUE(play.RunUntil([&] { return work() == "chopping"; }, 1s));
    ASSERT_TRUE(play.WalkTo({-10, 0, 9}));
    EXPECT_TRUE(play.RunUntil([&] { return work() == "cleaning"; }, 1s));
    // Building follows cleaning at the same place, without another walk.
    EXPECT_TRUE(play.RunUntil([&] { return work() == "building"; }));
}

TEST(EcsController, HandsOutTheSceneSystemItFoundUntilThatIsGone) {
    SceneObject root;
    EcsController& ecs = root.AddComponent<EcsController>();
    auto& authored = root.CreateChild("tuning").AddComponent<systems::Outline>();
    // The search includes children: the system sits one level below the controller.
    EXPECT_EQ(&ecs.Get<systems::Outline>(), &authored);
    EXPECT_EQ(&ecs.Get<systems::Outline>(), &authored);

    authored.DestroyComponent();
    // With the found system gone, a new one is made on the controller's own object and returned
    // from then on.
    systems::Outline& fallback = ecs.Get<systems::Outline>();
    EXPECT_EQ(root.GetComponent<systems::Outline>(), &fallback);
    EXPECT_EQ(&ecs.Get<systems::Outline>(), &fallback);
}

}  // namespace
}  // namespace rebloom
