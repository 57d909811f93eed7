/*
 * Checks how a level repairs itself: dead trees give way to living ones step by step with
 * progress, and scenery mends by those steps or at an experience level of its own. The first three
 * tests play one inline level built on the hamlet and read its flags and active models; the last
 * loads a faulty template without a game.
 */
#include "engine/base/files.h"
#include "engine/content/content.h"
#include "game/core/experience/game_experience.h"
#include "game/flow/location/location.h"
#include "game/flow/restoration/location_realtime_restoring.h"
#include "game/flow/restoration/restorable_objects.h"
#include "game/worksites/trees/tree.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

/// Three steps of 30 percent, each with one dead tree and one piece of scenery.
const std::string threeSteps = R"({"template": "levels/hamlet",
    "components": {"Location": {"realtimeRestoring": "."},
                   "LocationRealtimeRestoring": {"restoreByEachProcent": 30}},
    "children": [
        {"name": "Car", "template": "props/wrecked_car", "position": [20, 0, 0], "components":
            {"LocationRuinedObject": {"requiredExperienceLevel": "data/experience#level3"}}},
        {"name": "Plain", "template": "props/billboard", "position": [-20, 0, 0]},
        {"name": "Earned", "template": "props/billboard", "position": [-20, 0, 5], "components":
            {"Billboard": {"requiredExperienceLevel": "data/experience#level3"}}}]})";

std::vector<bool> Replaced(const Location& level) {
    const auto& trees = level.trees;
    return {trees[0]->wasReplacedByAliveTree, trees[1]->wasReplacedByAliveTree,
            trees[2]->wasReplacedByAliveTree};
}

TEST(Restoration, SceneryMendsItselfAtItsExperienceLevel) {
    Playground play(threeSteps);
    play->experience->additionalPoints = 30;
    play.Run(1.5s);
    EXPECT_FALSE(play.Object("Earned/Poster").IsActive() || play.Object("Car/Mended").IsActive());

    // Four seconds in all let the animation end at full scale. Plain names no experience level, so
    // the points don't touch it.
    play.Run(2.5s);
    for (const char* model : {"Earned/Poster", "Car/Mended"}) {
        EXPECT_TRUE(play.Object(model).IsActive()) << model;
        EXPECT_EQ(play.Object(model).LocalScale(), Vec3(1.0f)) << model;
    }
    EXPECT_FALSE(play.Object("Car/Wreck").IsActive() || play.Object("Plain/Poster").IsActive());
}

TEST(Restoration, RestoringAtOnceCutsARunningAnimationShort) {
    Playground play(threeSteps);
    auto& car = play.Get<LocationRuinedObject>("Car");
    car.Restore();
    play.Run(1s);
    car.RestoreImmediate();

    // Waits three seconds for what must not happen: a leftover of Restore bringing the wreck back.
    EXPECT_FALSE(play.RunUntil([&] { return car.ruined->IsActive(); }, 3s));
}

TEST(Restoration, EntryRestoresWhatIsReachedAndPlayRegrowsOnlyTrees) {
    Playground play(threeSteps, {.store = [](Preferences& store) {
                        store.SetString("level_1", R"({"ruins": [
                            {"id": 1, "isBuildingCellBuilded": 1}, {"id": 2, "pieces": [1, 1]}]})");
                    }});
    Location& level = play.GetLocation();
    // A built plot counts 0.5 and two cleared pieces of four count 0.25; over two ruins that is
    // 0.375. Only the first step, at 30 percent, lies below it.
    ASSERT_FLOAT_EQ(level.CalculateProgress(), 0.375f);
    EXPECT_THAT(Replaced(level), ElementsAre(true, false, false));
    EXPECT_TRUE(play.Object("Plain/Poster").IsActive());

    Tree& firstLiving = *level.trees[0]->aliveTree;
    firstLiving.AddDamageComponent(8);
    play.Run(2s);
    // The damage stays while no new step is reached. The call below heals this tree as well as
    // replacing the second.
    EXPECT_EQ(firstLiving.currentHealth, 2);

    level.realtimeRestoring->Restore(0.6f);
    EXPECT_THAT(Replaced(level), ElementsAre(true, true, false));
    EXPECT_TRUE(play.RunUntil([&] { return firstLiving.currentHealth == 10; }, 10s));
    // Two steps are reached by now, yet Earned still waits for its experience level.
    EXPECT_FALSE(play.Object("Earned/Poster").IsActive());
}

TEST(Restoration, AStepOutsideOneToAHundredIsAContentError) {
    // These are the nearest values outside the range. Each gets a fresh Content, so the single
    // error expected can't come from the round before.
    for (int step : {0, 101}) {
        Content content({ProgramDirectory() / "content"});
        content.AddFile("odd.json", R"({"components": {"LocationRealtimeRestoring":
            {"restoreByEachProcent": )" +
                                        std::to_string(step) + "}}}");
        content.LoadTemplate("odd");

        EXPECT_THAT(content.Errors(), ElementsAre(testing::HasSubstr("restoreByEachProcent")));
    }
}

}  // namespace
}  // namespace rebloom
