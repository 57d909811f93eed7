/*
 * Drives capsule bodies by velocity and checks how they meet walls, each other and the drawn
 * frame. AddBody makes a body on the Character layer, and Push moves it for a number of steps of
 * 0.02 seconds. StepPosition is read where the physics result itself matters, and Position for
 * what is shown.
 */
#include "engine/physics/rigid_body.h"

#include <gmock/gmock.h>

#include "tests/support/yard.h"

namespace rebloom {
namespace {

RigidBody& AddBody(Yard& yard, Vec3 position) {
    return yard.Add<CapsuleCollider>("Character", position).Object().AddComponent<RigidBody>();
}

void Push(Yard& yard, RigidBody& body, Vec3 velocity, int steps) {
    while (steps-- > 0) {
        // Set anew before each step, so whatever a contact does to the velocity does not carry
        // over into the next one.
        body.velocity = velocity;
        yard.RunFrames();
    }
}

TEST(RigidBody, StopsAtAWallWithoutSinkingInAndSlidesAlongIt) {
    Yard yard;
    BoxCollider& wall = yard.AddBox({2.5f, -2.0f, 0.0f}, {1.0f, 4.0f, 40.0f});
    RigidBody& body = AddBody(yard, {});

    for (int step = 0; step < 50; ++step) {
        Push(yard, body, {8.0f, 0.0f, 3.0f}, 1);
        ASSERT_LT(body.StepPosition().x, 1.51f);
    }
    // The wall's near face is at x 2 and the capsule's radius is 0.5, so it halts at 1.5, while 50
    // steps at 3 a second still carry it 3 along z.
    EXPECT_LT(Distance(body.StepPosition(), {1.5f, 0.0f, 3.0f}), 0.05f);
    ASSERT_FALSE(body.Contacts().empty());
    EXPECT_EQ(body.Contacts()[0].other, &wall);
    EXPECT_NEAR(body.Contacts()[0].normal.x, -1.0f, 0.01f);

    Push(yard, body, -axis::right, 5);
    EXPECT_TRUE(body.Contacts().empty());
}

TEST(RigidBody, AKinematicOneStandsFirmAndLayerRulesChangeWhileTheyTouch) {
    Yard yard;
    const Layer character = yard.LayerNamed("Character");
    RigidBody& walker = AddBody(yard, {});
    RigidBody& post = AddBody(yard, axis::right * 2.0f);
    post.SetKinematic(true);
    post.velocity = axis::up;

    Push(yard, walker, axis::right * 4.0f, 30);
    // Two radii of 0.5 keep the walker 1 short of the post at 2.
    EXPECT_NEAR(walker.Position().x, 1.0f, 0.02f);
    EXPECT_EQ(post.Position(), axis::right * 2.0f);

    yard.physics.IgnoreLayerCollision(character, character, true);
    Push(yard, walker, axis::right * 4.0f, 15);
    // Now passing through, it covers 15 steps of 0.08, from 1 to 2.2.
    EXPECT_NEAR(walker.StepPosition().x, 2.2f, 0.02f);

    yard.physics.IgnoreLayerCollision(character, character, false);
    Push(yard, walker, {}, 40);
    // With the rule back, the overlap is resolved without any push, towards the nearer side: the
    // walker is already past the post's middle, so it leaves at 3.
    EXPECT_NEAR(walker.Position().x, 3.0f, 0.02f);

    post.SetKinematic(false);
    Push(yard, walker, -axis::right * 4.0f, 10);
    EXPECT_LT(post.Position().x, 1.8f);
}

TEST(RigidBody, IsShownEvenlyBetweenStepsAndTeleportsWithoutATrail) {
    Yard yard(/*isFixedClock=*/false);
    yard.AddBox({20.0f, -2.0f, 0.0f}, Vec3(4.0f));
    RigidBody& body = AddBody(yard, {});
    body.velocity = axis::right * 5.0f;
    yard.RunFrames(2);

    // Frames both shorter and longer than a step: each must show exactly its own share of the
    // movement.
    for (const float frame : {0.007f, 0.016f, 0.033f, 0.007f, 0.051f}) {
        const float before = body.Position().x;
        yard.engine.RunFrame(frame);
        EXPECT_NEAR(body.Position().x - before, 5.0f * frame, 1e-4f);
    }

    body.velocity = {};
    // The box lies between the old place and the new one, so a move that swept through space would
    // be stopped by it.
    body.MovePosition(axis::right * 30.0f);
    yard.engine.RunFrame(0.013f);
    EXPECT_EQ(body.Position(), axis::right * 30.0f);
    body.Object().SetPosition(axis::right * 10.0f);
    yard.engine.RunFrame(0.03f);
    EXPECT_EQ(body.Position(), axis::right * 10.0f);
}

}  // namespace
}  // namespace rebloom
