/*
 * Runs walkers through a small physics yard and checks how they step, brake, fall, slide, jump and
 * crowd. Each test adds boxes, spawns walkers at a known speed, sets their manual velocity and
 * advances the scene frame by frame, then compares positions, states and reported events. The
 * expected numbers rest on a speed of 5 and on 50 frames to the second, so an unhindered walker
 * covers 0.1 in a frame.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/squad/walker/animation_control.h"
#include "game/squad/walker/ceiling_detector.h"
#include "game/squad/walker/character_movement_input.h"
#include "tests/support/yard.h"

namespace rebloom {
namespace {

using enum ControllerState;

constexpr float speed = 5.0f;

struct Walker : testing::Test, Yard {
    Walker() { AddGround(); }

    // The text in moverFields goes between the braces of the Mover component, so it must be a list
    // of JSON fields or empty. Acceleration is switched off, which makes a velocity take effect at
    // full size at once unless a test turns it on again.
    AdvancedWalkerController& Spawn(Vec3 position, const std::string& moverFields = "") {
        SceneObject& object = AddFromText(fmt::format(
            R"({{"template": "squad/walker", "components": {{
                "Mover": {{{}}}, "CeilingDetector": {{}},
                "AdvancedWalkerController": {{"movementSpeed": {}, "manualVelocityAcceleration": false}}
            }}}})",
            moverFields, speed));
        object.SetPosition(position);
        return *object.GetComponent<AdvancedWalkerController>();
    }

    /// The greatest height reached while the jump key is held.
    float Jump(AdvancedWalkerController& walker) {
        float top = 0.0f;
        for (int frame = 0; frame < 100; ++frame) {
            // Set again before each of the 100 frames, which is what holding the key means here.
            walker.GetComponent<CharacterMovementInput>()->isJumpKeyPressed = true;
            RunFrames();
            top = std::max(top, walker.Position().y);
        }
        return top;
    }
};

TEST_F(Walker, EverySensorKeepsItsFeetOnTheGroundOverAKerb) {
    // The kerb reaches from x = 3.5 to 6.5 and is 0.3 high. After 50 frames the walker is on it at
    // x = 5, and after 50 more it is down again at x = 10.
    AddBox({5.0f, 0.0f, 0.0f}, {3.0f, 0.3f, 10.0f}, "Ground");
    for (const char* sensor : {"Raycast", "RaycastArray", "Spherecast"}) {
        auto& walker = Spawn({}, fmt::format(R"("sensorType": "{}")", sensor));
        walker.SetManualVelocity(axis::right);
        for (const Vec3& expected : {Vec3(5.0f, 0.3f, 0.0f), Vec3(10.0f, 0.0f, 0.0f)}) {
            for (int step = 0; step < 50; ++step) {
                RunFrames();
                // Checked in each frame, because a short fall off the kerb's edge would no longer
                // show at the end.
                ASSERT_EQ(walker.State(), Grounded) << sensor;
            }
            EXPECT_NEAR(walker.Position().x, expected.x, 0.15f) << sensor;
            EXPECT_NEAR(walker.Position().y, expected.y, 0.02f) << sensor;
        }
        // Takes this walker out of the way, since the next one starts at the same place.
        walker.Object().SetActive(false);
    }
}

TEST_F(Walker, RampsUpAndBrakesAlongItsLastDirection) {
    auto& walker = Spawn({});
    walker.manualVelocityAcceleration = true;
    walker.manualVelocityAccelerationSpeed = 0.5f;
    walker.manualVelocityDecelerationSpeed = 0.25f;

    std::vector<float> shares;
    // Each frame adds up to 0.5 of the top speed or takes off 0.25. Three frames at 1 give 0.5, 1,
    // 1; two at 0 give 0.75, 0.5; one at 1 brings it back to 1; and four at 0 end at rest. While
    // braking there is no target direction, so the last one is kept.
    for (const float target : {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}) {
        walker.SetManualVelocity({});  // as the default velocity does in every frame
        walker.SetManualVelocity(axis::forward * target);
        RunFrames();
        shares.push_back(walker.GetVelocity().z / speed);
    }
    EXPECT_THAT(shares, testing::ElementsAre(0.5f, 1, 1, 0.75f, 0.5f, 1, 0.75f, 0.5f, 0.25f, 0));
}

TEST_F(Walker, CarriesItsSpeedOffALedgeAndReportsTheLanding) {
    AddBox({}, {2.0f, 4.0f, 2.0f}, "Ground");
    auto& walker = Spawn(axis::up * 4.0f);
    RunFrames();
    std::vector<Vec3> landings;
    // Added after the first frame, so that settling on the box at the start is not counted as a
    // landing.
    walker.OnLand.Add(&walker, [&](Vec3 momentum) { landings.push_back(momentum); });

    walker.SetManualVelocity(axis::right);
    // At 0.1 a frame the walker is 1.4 along, past the box's edge at x = 1.
    RunFrames(14);
    EXPECT_EQ(walker.State(), Falling);
    walker.SetManualVelocity({});
    RunFrames(60);

    ASSERT_EQ(landings.size(), 1u);
    // The order to move was withdrawn in the air, yet the sideways speed lasts until the landing.
    // The downward part is that of a free fall from 4 units, the root of 2 * gravity * 4.
    EXPECT_NEAR(landings[0].x, speed, 0.4f);
    EXPECT_NEAR(landings[0].y, -std::sqrt(2.0f * walker.gravity * 4.0f), 1.0f);
    EXPECT_NEAR(walker.Position().y, 0.0f, 1e-3f);
    EXPECT_EQ(walker.GetVelocity(), Vec3());
}

TEST_F(Walker, SlidesDownTooSteepASlopeWhateverItIsTold) {
    AddBox(axis::up * 10.0f, {20.0f, 0.1f, 20.0f}, "Ground").Object().SetEulerAngles({0, 0, 30});
    auto& walker = Spawn(axis::up * 10.2f);
    // The slope is 30 degrees, 10 over the limit. Told to go uphill, the walker must slide to
    // negative x all the same.
    walker.slopeLimit = 20.0f;
    walker.SetManualVelocity(axis::right);  // uphill
    RunFrames(25);
    EXPECT_TRUE(walker.IsSliding());
    EXPECT_LT(walker.Position().x, -0.5f);
}

TEST_F(Walker, JumpsOncePerPressAndNoHigherThanTheCeiling) {
    auto& outside = Spawn({});
    int jumps = 0;
    outside.OnJump.Add(&outside, [&](Vec3) { ++jumps; });
    EXPECT_NEAR(Jump(outside), 3.8f, 0.3f);
    // The key was down for all 100 frames, long enough to land and jump again, but one press is
    // worth one jump.
    EXPECT_EQ(jumps, 1);

    // The underside is 2.5 above the ground. A rise of 0.7 before the head touches it leaves 1.8
    // for the body.
    AddBox({10.0f, 2.5f, 0.0f}, Vec3(4.0f));
    auto& inside = Spawn(axis::right * 10.0f);
    double landedAt = 0.0;
    const double start = scene.time.now;
    inside.OnLand.Add(&inside, [&](Vec3) { landedAt = scene.time.now; });
    EXPECT_NEAR(Jump(inside), 0.7f, 0.05f);
    EXPECT_LT(landedAt - start, 0.45) << "it should fall at once, not hang under the ceiling";
}

TEST_F(Walker, FortyPressingAgainstAWallNeitherJitterNorClimbNorPassThrough) {
    AddBox({0.0f, 0.0f, 1.0f}, {40.0f, 3.0f, 0.2f});
    std::vector<AdvancedWalkerController*> crowd;
    for (int index = 0; index < 40; ++index) {
        // Five rows of eight, 1.1 apart; index / 8 is a whole-number division and gives the row.
        // The wall's near face is at z = 0.9, and everybody starts at z = -2 or farther back.
        crowd.push_back(&Spawn({index % 8 * 1.1f - 4.0f, 0.0f, index / 8 * -1.1f - 2.0f}));
    }

    float worstJolt = 0.0f;
    std::vector<Vec3> lastMoves(crowd.size());
    for (int step = 0; step < 400; ++step) {
        for (auto* walker : crowd) {
            // All of them aim at the origin, so they press on each other from several sides as
            // well as towards the wall.
            walker->SetManualVelocity(Normalized(Flat(-walker->Position())));
        }
        RunFrames();
        for (size_t index = 0; index < crowd.size(); ++index) {
            const Vec3 position = crowd[index]->GetComponent<RigidBody>()->StepPosition();
            ASSERT_LT(position.z, 0.55f);
            ASSERT_NEAR(position.y, 0.0f, 0.01f);
            const Vec3 move = position - crowd[index]->Position();
            // The first 300 steps are for the crowd to close up. After that a jolt is the change
            // in a walker's move from one step to the next, so an even drift counts for nothing
            // and only trembling shows.
            if (step >= 300) {
                worstJolt = std::max(worstJolt, Distance(move, lastMoves[index]));
            }
            lastMoves[index] = move;
        }
    }
    EXPECT_LT(worstJolt, 0.002f);
    for (auto* a : crowd) {
        for (auto* b : crowd) {
            // Covers each pair, and lets a walker off the comparison with itself.
            EXPECT_TRUE(a == b || Distance(a->Position(), b->Position()) > 0.78f);
        }
    }

    // Nor does the pressure throw anybody out once it is gone.
    std::vector<Vec3> places;
    // The places are noted as the push ends. Overlaps built up under pressure would now spring
    // apart and carry somebody more than 0.1 away.
    for (auto* walker : crowd) {
        walker->SetManualVelocity({});
        places.push_back(walker->Position());
    }
    RunFrames(25);
    for (size_t index = 0; index < crowd.size(); ++index) {
        EXPECT_LT(Distance(crowd[index]->Position(), places[index]), 0.1f);
    }
}

// Two bodies at the very same point give no direction in which to part, and the second is smaller
// besides. They must separate sideways, without one being lifted onto the other.
TEST_F(Walker, ThoseSpawnedOnOneSpotStepApartOnTheGround) {
    auto& first = Spawn({});
    auto& second = Spawn({});
    second.Object().SetLocalScale(0.6f);
    RunFrames(50);
    EXPECT_GT(FlatDistance(first.Position(), second.Position()), 0.6f);
    EXPECT_NEAR(first.Position().y, 0.0f, 0.01f);
    EXPECT_NEAR(second.Position().y, 0.0f, 0.01f);
}

TEST_F(Walker, ABoxOrASphereForABodyStandsOnTheGroundAndStopsAtAWall) {
    // The wall's near face is at z = 3, so the box should stop at 2.6 and the sphere at 2.325.
    AddBox({0.0f, 0.0f, 3.5f}, {40.0f, 3.0f, 1.0f});
    for (const auto& [shape, radius] :
         {std::pair("BoxCollider", 0.4f), {"SphereCollider", 0.675f}}) {
        // The null removes the template's capsule, so that the given shape is the only body.
        SceneObject& body = AddFromText(fmt::format(
            R"({{"template": "squad/walker", "components": {{"CapsuleCollider": null, "{}": {{}}}}}})",
            shape));
        body.GetComponent<AdvancedWalkerController>()->SetManualVelocity(axis::forward);
        RunFrames(50);
        EXPECT_LT(Distance(body.Position(), {0.0f, 0.0f, 3.0f - radius}), 0.06f) << shape;
        body.SetActive(false);
    }
}

TEST_F(Walker, LocalMomentumTurnsWithTheBody) {
    AddBox({}, {2.0f, 20.0f, 2.0f}, "Ground");
    auto& walker = Spawn(axis::up * 20.0f);
    walker.useLocalMomentum = true;
    walker.SetManualVelocity(axis::forward);
    // Fifteen frames carry it 1.5 forward, past the column's edge at z = 1.
    RunFrames(15);
    ASSERT_EQ(walker.State(), Falling);

    walker.SetManualVelocity({});
    // The momentum is kept relative to the body, so a quarter turn in the air swings the flight
    // from forward to the right without loss of speed.
    walker.Object().SetLocalYaw(90.0f);
    RunFrames();
    EXPECT_LT(Distance(Flat(walker.GetVelocity()), axis::right * speed), 0.4f);
}

// The camera's forward is laid flat on the plane under the body and brought back to length 1, so
// pitch alone changes nothing. When it points along the body's up axis nothing is left of it, and
// the direction has to be zero.
TEST_F(Walker, ReadsTheStickAlongTheCameraOnTheGroundUnderTheBodyAsBothTurn) {
    auto& walker = Spawn({});
    SceneObject& camera = level.CreateChild("Camera");
    walker.cameraTransform = camera;
    const struct {
        float cameraYaw;
        float cameraPitch;
        Vec3 bodyEuler;
        Vec3 forward;  // where the stick pushed straight up goes
    } cases[] = {
        {0.0f, 0.0f, {}, axis::forward},
        {90.0f, 0.0f, {}, axis::right},
        {90.0f, 50.0f, {}, axis::right},  // looking down on the body
        {180.0f, 0.0f, {}, -axis::forward},
        {180.0f, 0.0f, {0.0f, 0.0f, 90.0f}, -axis::forward},  // the body on its side
        {180.0f, 0.0f, {90.0f, 0.0f, 0.0f}, {}},              // up is where the camera looks
    };
    for (const auto& [cameraYaw, cameraPitch, bodyEuler, forward] : cases) {
        camera.SetEulerAngles({cameraPitch, cameraYaw, 0.0f});
        walker.Object().SetEulerAngles(bodyEuler);
        EXPECT_LT(Distance(walker.InputDirection({0.0f, 1.0f}), forward), 1e-5f)
            << cameraYaw << " " << cameraPitch << " " << bodyEuler.x << " " << bodyEuler.z;
    }
}

TEST_F(Walker, AWallBesideItHidesTheCeilingOnlyFromTheAverageOfItsContacts) {
    AddBox({0.0f, 2.5f, 0.0f}, Vec3(4.0f));
    // The wall's face is at x = 0.4, close enough for the walker pushing right to touch it while
    // its head meets the ceiling.
    AddBox({0.9f, 0.0f, 0.0f}, {1.0f, 2.5f, 4.0f});
    auto& walker = Spawn({});
    walker.SetManualVelocity(axis::right);
    auto& detector = *walker.GetComponent<CeilingDetector>();
    detector.ceilingDetectionMethod = CeilingDetectionMethod::CheckAllContacts;
    for (int frame = 0; frame < 20 && !detector.CeilingWasHit(); ++frame) {
        walker.GetComponent<CharacterMovementInput>()->isJumpKeyPressed = true;
        RunFrames();
    }
    ASSERT_TRUE(detector.CeilingWasHit());

    // The answer changes without another frame, so the same contacts are judged anew by the method
    // now set. A ceiling and a wall averaged with equal weight point 45 degrees off straight down,
    // which the default limit refuses and 80 degrees allows.
    detector.ceilingDetectionMethod = CeilingDetectionMethod::CheckAverageOfAllContacts;
    EXPECT_FALSE(detector.CeilingWasHit());
    detector.ceilingAngleLimit = 80.0f;
    EXPECT_TRUE(detector.CeilingWasHit());
}

TEST_F(Walker, TellsItsAnimatorHowItMoves) {
    auto& walker = Spawn(axis::up * 3.0f);
    // The animator is turned by 90 degrees, so a walk along the world's forward is to its left:
    // the strafe speed is -5 and the forward speed 0.
    auto& animator = *AddFromText(R"({"rotation": [0, 90, 0],
        "components": {"Animator": {"controller": "people/person_controller"}}})")
                          .GetComponent<Animator>();
    animator.SetEnabled(false);  // so that it leaves the trigger set
    auto& control = *walker.GetComponent<AnimationControl>();
    control.SetAnimator(&animator);
    control.useStrafeAnimations = true;

    RunFrames(10);
    EXPECT_FALSE(animator.GetBool("IsGrounded"));
    EXPECT_FALSE(animator.GetBool("OnLand"));
    // Ten frames are 0.2 seconds, so a fall at 6 units a second means a gravity of 30.
    EXPECT_NEAR(animator.GetFloat("VerticalSpeed"), -6.0f, 0.1f);

    walker.SetManualVelocity(axis::forward);
    // The fall from 3 units takes under half a second, which leaves most of these 60 frames for
    // walking on the ground.
    RunFrames(60);
    EXPECT_TRUE(animator.GetBool("IsGrounded"));
    EXPECT_TRUE(animator.GetBool("OnLand"));
    EXPECT_NEAR(animator.GetFloat("HorizontalSpeed"), speed, 0.01f);
    EXPECT_NEAR(animator.GetFloat("StrafeSpeed"), -speed, 0.01f);
    EXPECT_NEAR(animator.GetFloat("ForwardSpeed"), 0.0f, 0.01f);
}

}  // namespace
}  // namespace rebloom
