/*
 * Sends a character over a flat level with one wall and checks when its pathfinding ability
 * reports arrival and where the body stands by then. The fixture builds the level; a test gives
 * the ability a target, a custom path or a teleport request, runs frames, and reads
 * hasReachedDestination together with the position. Two tests also put a component on the walker's
 * entity that takes effect on arrival, destroying the character or leaving it to wait.
 */
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/pathfinding/pathfinding_components.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

constexpr Vec3 start{-6.0f, 0.0f, 10.0f};
constexpr Vec3 behindWall{6.0f, 0.0f, 10.0f};

struct Pathfinding : testing::Test {
    // One frame runs before the flag is read, so that the ability has handled the new target and
    // an arrival at the previous one is not taken for this one.
    bool Arrives(Duration limit = 10s) {
        play.RunFrames();
        return play.RunUntil([&] { return ability.hasReachedDestination; }, limit);
    }

    // Stays declared before the two references below, which are looked up in it as the fixture is
    // built. The wall covers x from -0.5 to 0.5 and z from 6 to 14, right across the straight line
    // from start to behindWall.
    Playground play{R"({"template": "levels/flat", "children": [
        {"name": "Rambler", "template": "squad/map_walker", "position": [-6, 0, 10],
         "components": {"CharacterPathfindingAbility": {"checkReaching2D": false}}},
        {"name": "Stray", "template": "squad/free_resident", "position": [-20, 0, -20],
         "components": {"CharacterFollowerAbility": {"rotateTowardsPlayer": false}}},
        {"name": "Wall", "layer": "Obstacle", "position": [0, 1, 10],
         "components": {"BoxCollider": {"size": [1, 2, 8]}}},
        {"name": "A", "position": [-6, 0, 14]},
        {"name": "B", "position": [-10, 0, 14]}]})"};
    Character& rambler = play.Get<Character>("Rambler");
    CharacterPathfindingAbility& ability = *rambler.pathfindingAbility;
};

TEST_F(Pathfinding, WalksRoundAWallAndComesToRestUnlessToldToGoStraight) {
    ability.SetTarget(behindWall);
    ASSERT_TRUE(Arrives());
    // Arrival has to last: a body that slid on past the point would lose the flag in one of these
    // frames.
    for (int frame = 0; frame < 25; ++frame) {
        play.RunFrames();
        ASSERT_TRUE(ability.hasReachedDestination) << "it overshot";
    }
    EXPECT_LT(Distance(rambler.Position(), behindWall), 0.2f);

    // Heading straight back from x = 6, it runs into the wall's east face at x = 0.5 and stays
    // there, its centre one collider radius away.
    ability.goThroughObstacles = true;
    ability.SetTarget(start);
    EXPECT_FALSE(Arrives(5s));
    EXPECT_NEAR(rambler.Position().x, 0.5f + rambler.ColliderRadius(), 0.05f);
}

TEST_F(Pathfinding, GoesAtFullSpeedRightUpToItsPoint) {
    const Vec3 point = start + east * 3.0f;
    ability.SetTarget(point);
    // The speed is read within half a unit of the point, where any slowing down before arrival
    // would show.
    ASSERT_TRUE(play.RunUntil([&] { return Distance(rambler.Position(), point) < 0.5f; }));
    const AdvancedWalkerController& walker = *rambler.advancedWalkerController;
    EXPECT_NEAR(Length(walker.GetMovementVelocity()), walker.movementSpeed, 0.01f);
}

TEST_F(Pathfinding, LandsOnItsPointInLongFramesInsteadOfSwingingPastIt) {
    const auto runLongFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            play.GetEngine().RunFrame(Time::longestFrame);
        }
    };
    // The distances differ by 0.15, so that the last long step ends at a different place relative
    // to the point each time. Each walk begins where the one before ended.
    for (const float way : {2.0f, 2.15f, 2.3f, 2.45f, 2.6f}) {
        const Vec3 point = rambler.Position() + north * way;
        ability.SetTarget(point);
        runLongFrames(20);
        EXPECT_TRUE(ability.hasReachedDestination) << way;
        EXPECT_LT(Distance(rambler.Position(), point), 0.2f) << way;
    }
}

TEST_F(Pathfinding, HowNearCountsAsArrived) {
    // A point is reached somewhere between 0.19 and 0.21 away, and a building between 0.49 and
    // 0.51. The character's own threshold, under 0.1, tightens the first but does not narrow the
    // second. A height of one unit counts as distance unless only the flat distance is checked.
    const struct {
        Vec3 offset;
        TargetKind kind;
        bool ignoresHeight;
        bool hasOwnThreshold;
        bool isArrived;
    } cases[] = {
        {east * 0.19f, TargetKind::point, false, false, true},
        {east * 0.21f, TargetKind::point, false, false, false},
        {east * 0.1f, TargetKind::point, false, true, false},
        {east * 0.49f, TargetKind::building, false, true, true},
        {east * 0.51f, TargetKind::building, false, false, false},
        {axis::up, TargetKind::point, false, false, false},
        {axis::up, TargetKind::point, true, false, true},
    };
    ability.goThroughObstacles = true;
    // With its walker off the character stays at start, so the offset of each case is exactly its
    // distance from the target.
    rambler.advancedWalkerController->SetEnabled(false);
    for (const auto& [offset, kind, ignoresHeight, hasOwnThreshold, isArrived] : cases) {
        ability.checkReaching2D = ignoresHeight;
        ability.overrideDistanceToTargetTreshold = hasOwnThreshold;
        ability.SetTarget(start + offset, kind);
        play.RunFrames();
        EXPECT_EQ(ability.hasReachedDestination, isArrived) << offset.x << ", " << offset.y;
    }
}

TEST_F(Pathfinding, ATeleportWaitsUntilThereIsSomewhereToGoAndLandsOnTheMesh) {
    // The teleport is asked for while there is no target, and must still be pending when one is
    // set five frames later.
    ability.teleportToDestination = true;
    play.RunFrames(5);
    ability.SetTarget({0.3f, 0.0f, 10.0f});  // inside the wall
    play.RunFrames();
    EXPECT_NEAR(rambler.Position().x, 1.1f, 0.2f);

    ability.SetTarget(start);
    // The requested place wins over the target: the character is at x = -20 one frame later and
    // then walks the 14 units back to start.
    ability.RequestTeleport({-20.0f, 0.0f, 10.0f});
    play.RunFrames();
    EXPECT_NEAR(rambler.Position().x, -20.0f, 0.01f);
    ASSERT_TRUE(Arrives());
    play.Run(0.5s);
    EXPECT_LT(Distance(rambler.Position(), start), 0.2f);
}

TEST_F(Pathfinding, OneSentAwayGoesOnlyAtTheEndOfItsWholePath) {
    // The reference tells whether the object still exists, and the id is copied because it is
    // needed after the character has gone.
    const Ref<Character> leaver = rambler;
    const Entity entity = rambler.entityId;
    play.GetWorld().Add<components::DestroyCharacterOnPathfinding>(entity);
    play.RunFrames(5);
    ASSERT_TRUE(play.GetWorld().IsAlive(entity)) << "standing at the target is no new arrival";

    ability.UseCustomPath({&play.Object("A"), &play.Object("B")});
    // A and B lie 4 units apart, so being within 0.4 of A and later ending within 0.4 of B shows
    // that the first point of the path did not set off the removal.
    ASSERT_TRUE(play.RunUntil([&] { return Distance(rambler.Position(), play.Find("A")) < 0.4f; }));
    ASSERT_TRUE(play.RunUntil([&] { return !play.GetWorld().IsAlive(entity); }));
    EXPECT_LT(Distance(rambler.Position(), play.Find("B")), 0.4f);
    play.Run(0.3s);
    EXPECT_FALSE(leaver);
}

TEST_F(Pathfinding, AResidentWithoutALeaderWaitsWhereItArrives) {
    using Waits = components::SetWaitingForLeaderAnimationOnPathfindingReachDestination;
    Character& stray = play.Get<Character>("Stray");
    stray.AddPathfindingAbility();
    stray.pathfindingAbility->SetTarget(stray.Position() + east * 3.0f);
    play.GetWorld().Add<Waits>(stray.entityId);
    // Still on its way after five frames, so the flag has the value the level gave it. The
    // component acts once, on arrival, and is then taken off.
    play.RunFrames(5);
    EXPECT_FALSE(stray.followerAbility->rotateTowardsPlayer);

    play.Run(2s);
    EXPECT_TRUE(stray.followerAbility->rotateTowardsPlayer);
    EXPECT_FALSE(play.GetWorld().Has<Waits>(stray.entityId));
}

}  // namespace
}  // namespace rebloom
