/*
 * Tests the camera at two levels. The GameCamera tests play a level and judge the result by where
 * points of the world land on the screen, or by the rig's current distance. The Rig tests put a
 * bare CameraController and a target into an empty yard and compare its position with one worked
 * out by hand. Movement is smoothed in the played levels, so those tests let it settle before they
 * measure.
 */
#include "engine/render/camera.h"

#include "game/core/ecs/ecs_controller.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/flow/segments/location_segment.h"
#include "game/squad/characters/character.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/camera/camera_systems.h"
#include "game/ui/camera/game_camera.h"
#include "game/worksites/ruins/ruins.h"
#include "tests/support/playground.h"
#include "tests/support/yard.h"

namespace rebloom {
namespace {

// In pixels: the middle of a screen 540 wide and 960 high.
constexpr Vec2 screenCentre{270.0f, 480.0f};

Vec2 OnScreen(const Playground& play, Vec3 point) {
    return play->gameCamera->mainCamera->WorldToScreenPoint(point);
}

bool IsCentred(const Playground& play, Vec3 point) {
    return Distance(OnScreen(play, point), screenCentre) < 10.0f;
}

TEST(GameCamera, HoldsTheRunningLeaderSteadyAndLooksAheadOfIt) {
    Playground play;
    play.HoldStick(east);
    play.Run(2.5s);
    const Vec2 settled = OnScreen(play, play.Player());
    // Running east, the leader sits left of the centre, which leaves more of the view ahead of it.
    EXPECT_LT(settled.x, screenCentre.x - 10.0f);
    for (int frame = 0; frame < 25; ++frame) {
        play.RunFrames();
        ASSERT_LT(Distance(OnScreen(play, play.Player()), settled), 0.5f);
    }
}

TEST(GameCamera, BacksOffWithTheSquadAndWhileSteeringButNeverBeyondItsLimit) {
    Playground play(R"({"template": "levels/flat", "children": [
        {"template": "squad/worker", "copies": [[1.5, 0, 0], [-1.5, 0, 0]]}]})");
    // Round numbers make the sum easy to follow. Two of five followers on a straight curve give 40
    // + 10 * 2/5 = 44, and steering adds 5 for 49. With the maximum at three followers it would be
    // 46.7 + 5 = 51.7, which is held at 50.
    auto& tuning = play->ecs->Get<systems::CameraDistanceBySquadSize>();
    tuning.minDistance = 40.0f;
    tuning.maxDistance = 50.0f;
    tuning.maxJoinedCharacters = 5;
    tuning.addDistanceWhenMoving = 5.0f;
    tuning.distanceBySquadSizeCurve = Curve::Linear();
    const CameraController& rig = *play->gameCamera->cameraController;

    play.Run(3s);
    ASSERT_EQ(play.GetPlayer().leaderAbility->joinedCharactersCount, 2);
    EXPECT_NEAR(rig.currentDistance, 44.0f, 0.1f);
    play.Steer(north, 3s);
    EXPECT_NEAR(rig.currentDistance, 49.0f, 0.1f);
    tuning.maxJoinedCharacters = 3;
    play.Steer(south, 3s);
    EXPECT_NEAR(rig.currentDistance, 50.0f, 0.1f);
}

TEST(GameCamera, VisitsASegmentWhileItUnlocksAndComesBack) {
    Playground play(R"({"template": "levels/flat", "children": [
        {"template": "levels/parts/segment", "position": [18, 0, 18]}]})");
    auto& segment = play.Get<LocationSegment>("Segment");
    // Hiding the segment is all it takes to set off the visit; the way there and back needs no
    // further call.
    segment.Hide();
    EXPECT_TRUE(play.RunUntil([&] { return IsCentred(play, segment.CameraFocus()); }, 5s));
    EXPECT_TRUE(play.RunUntil([&] { return IsCentred(play, play.Player()); }, 5s));
}

TEST(GameCamera, LeansTowardABuildingAndBacksOffOnlyWhileItIsPaid) {
    // The price is high so that paying is still going on after the four seconds spent at the site.
    Playground play(R"({"template": "levels/flat", "children": [
        {"name": "Site", "template": "worksites/ruins", "position": [0, 0, 6], "components": {"Ruins": {
            "buildingPrice": {"prices": [{"collectableResource": "data/resources/rubble", "price": 5000}]}}}}]})");
    auto& lean = play->ecs->Get<systems::CameraLookAtConstructingBuilding>();
    const CameraController& rig = *play->gameCamera->cameraController;
    // Puts the ruin in the state where its cell is done and the building itself is next to be paid
    // for.
    play.Get<Ruins>("Site").SetSaveData({.isBuildingCellBuilded = 1});
    play.Resource("rubble").Add(5000);
    play.WalkTo({0.0f, 0.0f, 2.5f});
    play.Run(4s);
    EXPECT_TRUE(IsCentred(play, play.Find("Site") + lean.offset));
    EXPECT_NEAR(rig.currentDistance, rig.targetDistance->value + lean.addDistance, 0.2f);

    play.Steer(south, 3s);
    // Exactly zero, not just small: once the leader has walked away, nothing of the lean may
    // remain.
    EXPECT_EQ(lean.cameraPositionInfluence, 0.0f);
}

struct Rig : testing::Test, Yard {
    CameraController& Add(std::string_view fields) {
        // The fields are spliced in after a distance of 20 and no offset, so the expected
        // positions below are built from 20 alone.
        SceneObject& object = AddFromText(fmt::format(
            R"({{"components": {{"CameraController": {{
                "targetDistance": {{"value": 20}}, "offset": [0, 0, 0], {}}}}}}})",
            fields));
        object.GetComponent<CameraController>()->target = target;
        return *object.GetComponent<CameraController>();
    }

    // Yard is a base class, so its scene exists before this member is created in it.
    SceneObject& target = scene.Create("Target");
};

TEST_F(Rig, TakesItsTargetsYawInEveryModeAndKeepsAboveTheFloor) {
    // The target's yaw of 60 plus the offset of 30 makes the rig look along +x. At a pitch of 30
    // it stands 20 * cos 30 = 17.32 behind and 20 * sin 30 = 10 up. The height counts from the
    // floor at 0, not from the target at -8, which would give 2.
    target.SetPosition({5.0f, -8.0f, 0.0f});
    target.SetLocalYaw(60.0f);
    for (const char* mode : {"Update", "FixedUpdate", "LateUpdate", "FixedLateUpdate"}) {
        const CameraController& rig = Add(fmt::format(
            R"("updateMode": "{}", "y": 30, "copyYawFromTarget": true, "copyYawOffset": 30,
               "clampHeightPos": true)",
            mode));
        RunFrames(2);
        EXPECT_LT(Distance(rig.Position(), {5.0f - 17.32f, 10.0f, 0.0f}), 0.01f) << mode;
    }
}

TEST_F(Rig, PullsInBeforeAWallUnlessEveryLayerBlocks) {
    // The box is 10 deep around z = -13, so its near face is at -8, between the target and the
    // rig's place at -20. The careful rig stops half a unit before it.
    AddBox({0.0f, -5.0f, -13.0f}, Vec3(10.0f));
    const CameraController& careful = Add(R"("blocking": true, "blockingLayers": ["Obstacle"])");
    CameraController& blind = Add(R"("blocking": true)");
    // A mask of every layer turns the blocking off instead of making it strictest, so this rig
    // keeps its full distance.
    blind.blockingLayers = LayerMask::All();
    RunFrames(60);
    EXPECT_NEAR(careful.Position().z, -7.5f, 0.05f);
    EXPECT_NEAR(blind.Position().z, -20.0f, 0.01f);
}

TEST_F(Rig, TiltsAlongWithItsRotationSpace) {
    // Looking straight down, the rig sits 20 above its target. With the target as its rotation
    // space, "above" means the target's own up axis, here tilted by 40 degrees.
    CameraController& rig = Add(R"("y": 90)");
    rig.rotationSpace = target;
    target.SetEulerAngles({0.0f, 0.0f, 40.0f});
    RunFrames(2);
    EXPECT_LT(Distance(rig.Position(), target.Up() * 20.0f), 0.01f);
}

}  // namespace
}  // namespace rebloom
