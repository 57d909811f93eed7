/*
 * Drives the on-screen stick with simulated pointer and key input and checks the speed and
 * direction of the player's character. Drag presses and moves the pointer, then gives the walker
 * half a second to come up to speed; Pace reads the result as a share of the top speed.
 */
#include "game/squad/walker/joystick.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/window/input.h"
#include "game/squad/characters/character.h"
#include "game/squad/health/character_death.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/root/user_interface.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

constexpr Vec2 thumb{270.0f, 250.0f};
// Turns the stick's maxRange into pixels: a deflection of 1 moves the pointer by maxRange * 0.5.
constexpr float pixelsPerUnit = 0.5f;

struct Steering : testing::Test {
    /// Deflection 1 is the rim.
    void Drag(Vec2 deflection) {
        play.GetInput().PressPointer(thumb);
        play.GetInput().MovePointer(thumb + deflection * stick.maxRange * pixelsPerUnit);
        play.Run(0.5s);
    }

    /// The player's velocity as a share of its top speed.
    Vec3 Pace() const {
        const AdvancedWalkerController& walker = *play.GetPlayer().advancedWalkerController;
        return walker.GetVelocity() / walker.movementSpeed;
    }

    Playground play;
    Joystick& stick = *play->ui->joystick;
};

TEST_F(Steering, TheLeaderRunsTheWayOfTheDragAsSeenOnScreenAndTheKnobStopsAtTheRim) {
    play->gameCamera->cameraController->SetAngles(90.0f, 50.0f);
    // Three times past the rim still gives a pace of 1, and the knob stays one range above the
    // thumb. The camera is turned by 90 degrees, so up on the screen is east.
    Drag({0.0f, 3.0f});
    EXPECT_LT(Distance(Pace(), east), 0.01f);
    EXPECT_TRUE(stick.touchStickImg->IsEnabled());
    EXPECT_NEAR(stick.touchStickRect->Position().y, thumb.y + stick.maxRange * pixelsPerUnit, 0.1f);

    play.ReleaseStick();
    play.Run(0.5s);
    EXPECT_EQ(Pace(), Vec3());
    EXPECT_FALSE(stick.touchStickImg->IsEnabled());

    Drag({0.5f, 0.0f});
    EXPECT_LT(Distance(Pace(), south * 0.5f), 0.01f);
}

TEST_F(Steering, AKeyKeepsTheLastDirectionOnlyWithAcceleration) {
    Drag({1.0f, 0.0f});
    // Pressed before the stick is let go, so that steering never stops in between.
    play.GetInput().PressKey(Key::W);
    play.ReleaseStick();
    play.Run(0.5s);
    EXPECT_LT(Distance(Pace(), east), 0.01f);

    stick.useAcceleration = false;
    // The held key still counts as steering but no longer moves the leader.
    play.Run(0.2s);
    EXPECT_EQ(Pace(), Vec3());
    EXPECT_TRUE(stick.IsSteering());
}

TEST_F(Steering, EndsWhenTheStickIsSwitchedOffOrTheLeaderDies) {
    Drag({1.0f, 0.0f});
    stick.Object().SetActive(false);
    play.RunFrames(2);
    EXPECT_FALSE(stick.IsSteering());
    EXPECT_EQ(Pace(), Vec3());

    // The pointer was still down from the first drag, and the second has to begin with a new
    // press.
    play.ReleaseStick();
    stick.Object().SetActive(true);
    Drag({1.0f, 0.0f});
    ASSERT_NE(Pace(), Vec3());
    play.GetPlayer().death->Kill();
    play.RunFrames(2);
    EXPECT_EQ(Pace(), Vec3());
}

}  // namespace
}  // namespace rebloom
