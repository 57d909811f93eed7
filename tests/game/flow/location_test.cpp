/*
 * Takes locations through saving, loading and play, and compares what stands in the scene with the
 * stored record or the level's content. Most tests start a whole game from a prepared store or an
 * inline level; a restart or Reload then takes the level down and builds it again from what was
 * saved. The last test needs no game: it fills a bare Quadrant grid and checks which members a
 * search reaches.
 */
#include "game/flow/location/location.h"

#include "engine/ecs/world.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/flow/location/locations.h"
#include "game/flow/location/quadrant.h"
#include "game/squad/characters/characters.h"
#include "game/squad/residents/resident.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/trees/tree.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

PlaygroundOptions Saved(std::string key, std::string text) {
    return {.store = [=](Preferences& store) { store.SetString(key, text); }};
}

float ProgressOfRecord(Playground& play) {
    const Level& level = *play->levels->current;
    return play->saves->GetLevelProgress(level).CalculateProgress(*level.locationPrefab,
                                                                  play.GetGame());
}

// The player goes before the location and comes back after it. The frames after each half let the
// world act on the change before a test reads it.
void Reload(Playground& play) {
    play->characters->UnloadPlayer();
    play->locations->UnloadLocation();
    play.RunFrames(2);
    play->locations->LoadLocation();
    play->characters->LoadPlayer();
    play.RunFrames(2);
}

TEST(Location, SavesTheRecordThatItWasLoadedFrom) {
    const std::string record =
        R"({"isCompleted":false,"ruins":[)"
        R"({"id":1,"pieces":[],"isBuildingCellBuilded":1,"isBuildingBuilded":1,)"
        R"("buildingInvestedResources":{"list":[{"id":2,"value":5}]}},)"
        R"({"id":2,"pieces":[1,0,0,0],"isBuildingCellBuilded":0,"isBuildingBuilded":0,)"
        R"("buildingInvestedResources":{"list":[]}}],"residents":[)"
        R"({"wasReleased":true,"wasInhabited":false,"wasHired":true},)"
        R"({"wasReleased":false,"wasInhabited":false,"wasHired":false}]})";
    Playground play("hamlet", Saved("level_1", record));

    // Compared as text, so the field order and the 0/1 form of the flags must survive the round
    // trip too.
    EXPECT_EQ(ToJsonText(play.GetLocation().GetSaveData()), record);
    // Both ruins weigh the same: 0.75 for the first and, with one piece of four cleared, 0.125 for
    // the second, which averages to 0.4375.
    EXPECT_FLOAT_EQ(play.GetLocation().CalculateProgress(), (0.75f + 0.125f) / 2.0f);
    EXPECT_FLOAT_EQ(ProgressOfRecord(play), play.GetLocation().CalculateProgress());
    EXPECT_LT(FlatDistance(play.Find("Ann"), play.Player()), 4.0f);
    EXPECT_FALSE(play.GetLocation().CheckIfAllResidentsWasRescued());
}

TEST(Location, RuinsThatStandTwiceInARecordGetOnePlotAndOneBuilding) {
    Playground play("hamlet", Saved("level_1", R"({"ruins": [
        {"id": 2, "isBuildingCellBuilded": 1},
        {"id": 9, "isBuildingCellBuilded": 1},
        {"id": 2, "isBuildingCellBuilded": 1, "isBuildingBuilded": 1},
        {"id": 2, "isBuildingCellBuilded": 1, "isBuildingBuilded": 1}],
        "residents": [{"wasInhabited": true}]})"));

    const SceneObject& level = play.GetLocation().Object();
    // Id 2 stands there three times with differing flags, and id 9 adds nothing. Inactive objects
    // are searched as well, so a hidden duplicate would be counted.
    EXPECT_EQ(level.FindAll<BuildingCell>(Search::IncludeInactive).size(), 1u);
    EXPECT_EQ(level.FindAll<Building>(Search::IncludeInactive).size(), 1u);
    EXPECT_FALSE(play.Object("Ann").IsActive());
    EXPECT_TRUE(play.Object("Bob").IsActive());
    EXPECT_EQ(play.GetLocation().FindFirstBuildingForSettlement(), 1);
    // The search goes round: index 1 has the only building, so it follows itself.
    EXPECT_EQ(play.GetLocation().FindNextBuildingForSettlement(1), 1);
}

TEST(Location, ACompletedLevelHasEveryBuildingAndNobodyOutside) {
    Playground play("hamlet");
    play->saves->SaveLevelProgressAsCompleted();
    Reload(play);

    EXPECT_EQ(play.GetLocation().CalculateProgress(), 1.0f);
    EXPECT_EQ(play.GetWorld().Filter<components::BuildingIsConstructed>().Count(), 2);
    EXPECT_THAT(play.GetLocation().Object().FindAll<Resident>(), ElementsAre());
}

TEST(Location, WithoutRuinsItCountsAsComplete) {
    Playground play;
    EXPECT_EQ(play.GetLocation().CalculateProgress(), 1.0f);
    EXPECT_EQ(play.GetLocation().FindNextBuildingForSettlement(-1), -1);
}

TEST(Location, LeavesNothingBehindEvenInTheMiddleOfWork) {
    Playground play("hamlet", {.config = R"({"autoSaveInterval": 1000})"});
    // The first count is taken after a reload as well, so both counts describe the same state.
    Reload(play);
    const auto counts = [&] {
        return std::pair(play.GetWorld().EntityCount(), play.GetScene().CountObjects());
    };
    const auto atFirst = counts();

    ASSERT_TRUE(play.WalkTo({-10, 0, 9}));
    // Unloading has to cope with both animations halfway: a piece being cleaned and a piece in
    // flight.
    ASSERT_TRUE(play.RunUntil([&] {
        return play.GetWorld().Filter<components::RuinsPieceCleaningAnimation>().Any() &&
               play.GetWorld().Filter<components::RuinsPieceFlyAnimation>().Any();
    }));
    for (int round = 0; round < 20; ++round) {
        Reload(play);
    }
    EXPECT_EQ(counts(), atFirst);
}

TEST(Location, TreesComeBackAsTheyWereLeft) {
    Playground play("hamlet");
    play.GetLocation().trees[0]->AddDamageComponent(100);
    play.GetLocation().trees[2]->AddDamageComponent(7);
    play.Run(4.1s);
    // An entry holds the index, the tree's health and that of its living replacement. Tree 0 is
    // down to 0, tree 2 fell from 10 to 3, and the untouched trees have no entry.
    EXPECT_EQ(play.Store().GetString("1_trees"), "0-0-0,2-3-0");

    play.Restart();
    const std::vector<Ref<Tree>>& trees = play.GetLocation().trees;
    ASSERT_EQ(trees.size(), 4u);
    EXPECT_TRUE(trees[0]->aliveTree->hasLeafs);
    EXPECT_EQ(trees[0]->aliveTree->currentHealth, 10);
    EXPECT_EQ(trees[1]->currentHealth, 10);
    EXPECT_EQ(trees[2]->currentHealth, 3);

    trees[0]->aliveTree->currentHealth = 1;  // a replacement has no entry of its own
    play->saves->SaveTrees();
    EXPECT_EQ(play.Store().GetString("1_trees"), "0-0-1,2-3-0");
}

TEST(Location, TakesTheNearestMarkerAtOrBelowTheExperienceLevel) {
    Playground play(R"({"template": "levels/flat",
        "overrides": {"Spawn": {"components": {"PlayerSpawnPosition": null}}},
        "children": [
        {"name": "Late", "components":
            {"PlayerSpawnPosition": {"requiredExperienceLevel": "data/experience#level6"}}},
        {"name": "Early", "position": [4, 0, 0], "components":
            {"PlayerSpawnPosition": {"requiredExperienceLevel": "data/experience#level3"}}}]})");

    // Late comes first in the file, so order doesn't decide. Index 0 lies below both markers and
    // falls back to Early; 4 is one short of Late, which begins at 5.
    for (const auto& [index, name] :
         {std::pair(0, "Early"), {4, "Early"}, {5, "Late"}, {7, "Late"}}) {
        EXPECT_EQ(play.GetLocation().GetPlayerSpawnPosition(index)->Object().name, name) << index;
    }
    EXPECT_NEAR(play.Player().x, 4.0f, 0.1f);
}

TEST(Location, BakedClonesTakePartLikeAnyOtherObject) {
    Playground play(R"({"template": "levels/flat", "children": [
        {"name": "Grove", "position": [10, 0, 0], "components": {
            "PrefabPositionSaver": {"prefab": "props/wrecked_car", "positions": [[-8, 0, 3]],
                "randomizeRotations": true, "restoreChildRotation": [{"childIndex": 0}]},
            "TreesOptimizer": {
                "treesPrefabs": {"list": ["worksites/trees/dead_oak"]},
                "experienceLevels": "data/experience#all",
                "treeDatas": [
                    {"prefabId": 99},
                    {"prefabId": 1, "localPosition": [1, 0, 9], "overrideMaxHealth": true,
                     "overrideMaxHealthValue": 4, "requiredExperienceLevel": 99}]}}}]})");

    // The saver's position is used as it stands, while a tree's localPosition counts from Grove:
    // 10 + 1 gives 11 along x.
    EXPECT_LT(Distance(play.Find("Car"), {-8, 0, 3}), 0.001f);
    EXPECT_LT(Angle(play.Object("Car/Wreck").Rotation(), Yaw(0)), 0.1f);
    EXPECT_EQ(play.GetLocation().ruinedObjects.size(), 1u);
    // Two entries give one tree, because prefabId 99 has no match in a list of one prefab.
    ASSERT_EQ(play.GetLocation().trees.size(), 1u);
    const Tree& tree = *play.GetLocation().trees[0];
    EXPECT_LT(Distance(tree.startPosition, {11, 0, 9}), 0.001f);
    EXPECT_EQ(tree.maxHealth, 4);
    EXPECT_EQ(tree.requiredExperienceLevel, nullptr);
}

TEST(Quadrant, SearchesACellAndTheNeighboursWithinReachWithoutWrappingRound) {
    SceneObject object;
    Quadrant& grid = object.AddComponent<Quadrant>();
    grid.Generate();
    // Cells are 20 wide and numbered along z, 16 to a column: 1 is next along z, 16 next along x,
    // 17 the diagonal. -1 marks a missing neighbour.
    EXPECT_THAT(grid.cells[0].neighbours, ElementsAre(-1, 1, 17, -1, 16, -1, -1, -1));
    // 25 / 20 gives column 1 and 41 / 20 gives row 2: 1 * 16 + 2 = 18.
    EXPECT_EQ(grid.AddEntity({1, 1}, {25, 0, 41}), 18);
    // Points outside are clamped, here to column 0 and row 15. Cell 16 follows by number but lies
    // in the next column, at the far end of z, so it is no neighbour.
    EXPECT_EQ(grid.AddEntity({2, 1}, {-5, 0, 500}), 15);
    grid.AddEntity({3, 1}, {25, 0, 1});
    EXPECT_EQ(grid.AddEntity({4, 1}, {-60, 0, 301}), 15);

    constexpr float everywhere = std::numeric_limits<float>::infinity();
    const struct {
        Vec3 point;
        float squaredReach;
        std::vector<uint32_t> found;
    } cases[] = {
        {{5, 0, 25}, everywhere, {1, 3}},
        {{25, 0, 5}, everywhere, {3}},
        // The cell of 3 begins 15 along x and 5 along z away, that of 1 15 and 15 away.
        {{5, 0, 25}, 300.0f, {3}},
        {{5, 0, 25}, 240.0f, {}},
        // Cells at the edge take what lies beyond it: 4 is 11 away.
        {{-60, 0, 290}, 121.5f, {2, 4}},
    };
    for (const auto& [point, squaredReach, expected] : cases) {
        std::vector<uint32_t> found;
        // Reach is measured to cells, not members. Squared, the cell of 3 is 225 + 25 = 250 away
        // and that of 1 is 450, so 300 admits 3 alone and 240 neither. In the last case cell 15
        // begins 10 away, so 2 is found with 4 although it lies at z 500. Even an endless reach
        // stops at the direct neighbours.
        grid.ForEachNear(
            point, [&](const Quadrant::Member& member) { found.push_back(member.entity.index); },
            [&] { return squaredReach; });
        EXPECT_EQ(found, expected) << "from " << point.x << ", " << point.z;
    }
}

}  // namespace
}  // namespace rebloom
