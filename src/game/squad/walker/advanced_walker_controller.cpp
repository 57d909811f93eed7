/*
 * Drives a character's body through a small state machine, one fixed physics step at a time.
 * `Update` only notes changes of the jump key; `FixedUpdate` probes the ground, settles the state,
 * updates momentum, jump and manual velocity, and passes the sum to the `Mover`. Momentum holds
 * falls, jumps and slides, while walking velocity is added on top only in `Grounded`. When footing
 * is lost, walking speed is turned into momentum so that the body does not stop in mid-air.
 */
#include "game/squad/walker/advanced_walker_controller.h"

#include "game/squad/walker/ceiling_detector.h"
#include "game/squad/walker/character_movement_input.h"
#include "game/squad/walker/mover.h"
#include "game/squad/walker/vector_math.h"

namespace rebloom {
namespace {

using namespace VectorMath;
using enum ControllerState;

// Upward speed up to this does not count as rising, so tiny leftovers cannot keep a body off the
// ground state.
constexpr float slowestRise = 0.001f;
/// What is left of the air control while flying faster than one could walk.
constexpr float overspeedAirControl = 0.25f;

bool IsZero(Vec3 velocity) {
    // Compares squares, so the limit is a speed of 0.00001.
    return LengthSquared(velocity) < 1e-10f;
}

}  // namespace

REGISTER_COMPONENT(AdvancedWalkerController);

void AdvancedWalkerController::SetManualVelocity(Vec3 velocity) {
    // A zero velocity has no direction to slow down along, so the last real one is kept. Further
    // zeros do not overwrite it.
    if (IsZero(velocity) && !IsZero(targetManualVelocity)) {
        lastTargetManualVelocity = targetManualVelocity;
    }
    targetManualVelocity = velocity;
}

Vec3 AdvancedWalkerController::InputDirection(Vec2 input) const {
    const Quat viewRotation = (cameraTransform ? *cameraTransform : Object()).Rotation();
    const Quat bodyRotation = Object().Rotation();
    // The axes are worked out again only when the view or the body has turned, compared bit for
    // bit.
    if (!inputAxes || !IsSameBits(viewRotation, inputAxes->viewRotation) ||
        !IsSameBits(bodyRotation, inputAxes->bodyRotation)) {
        const Vec3 bodyUp = bodyRotation * axis::up;
        // Flattened against the body's up and brought back to length 1, so a camera that looks
        // down neither slows the walk nor pushes it into the ground.
        inputAxes = {viewRotation, bodyRotation,
                     Normalized(ProjectOnPlane(viewRotation * axis::right, bodyUp)),
                     Normalized(ProjectOnPlane(viewRotation * axis::forward, bodyUp))};
    }
    // Full input on both axes has length 1.41 and is cut to 1, so diagonals are no faster; a half
    // push stays at 0.5.
    return ClampLength(inputAxes->right * input.x + inputAxes->forward * input.y, 1.0f);
}

void AdvancedWalkerController::Awake() {
    mover = GetComponent<Mover>();
    if (!mover) {
        mover = Object().AddComponent<Mover>();
    }
    ceilingDetector = GetComponent<CeilingDetector>();
    characterInput = GetComponent<CharacterInput>();
    if (!characterInput) {
        LogWarning("No character input is attached to {}", Object().name);
    }
}

// Frames and physics steps do not line up, so presses and releases are latched here until
// `FixedUpdate` has used them. A tap that falls between two steps still causes a jump.
void AdvancedWalkerController::Update() {
    const bool isPressed = characterInput && characterInput->IsJumpKeyPressed();
    if (isPressed && !jumpKeyIsPressed) {
        jumpKeyWasPressed = true;
    }
    if (!isPressed && jumpKeyIsPressed) {
        jumpKeyWasLetGo = true;
        jumpInputIsLocked = false;
    }
    jumpKeyIsPressed = isPressed;
}

void AdvancedWalkerController::FixedUpdate() {
    mover->CheckForGround();
    up = Object().Up();
    // The state is settled before momentum, which branches on it, and after `up` and the ground
    // check, which it depends on.
    EnterState(DetermineControllerState());
    HandleMomentum();
    HandleJumping();
    RampManualVelocity();

    savedMovementVelocity = CalculateMovementVelocity();
    // Off the ground the walking speed is already part of momentum, and adding it again would
    // count it twice.
    savedVelocity = GetMomentum() + (IsIn(Grounded) ? savedMovementVelocity : Vec3());
    mover->SetExtendSensorRange(IsGrounded());
    mover->SetVelocity(savedVelocity);

    jumpKeyWasPressed = jumpKeyWasLetGo = false;
}

ControllerState AdvancedWalkerController::DetermineControllerState() const {
    // Tested ahead of the ground, which may still be in reach just after take-off. A jump ends by
    // time, by letting go of the key or by a ceiling.
    if (IsIn(Jumping)) {
        if (GetTime().now - currentJumpStartTime > jumpDuration || jumpKeyWasLetGo) {
            return Rising;
        }
        return HasHitCeiling() ? Falling : Jumping;
    }
    // Also ahead of the ground check, so a body moving up is not taken for one that has landed.
    if (IsRising()) {
        return IsIn(Rising) && HasHitCeiling() ? Falling : Rising;
    }
    if (!mover->IsGrounded()) {
        return Falling;
    }
    return IsGroundTooSteep() ? Sliding : Grounded;
}

void AdvancedWalkerController::EnterState(ControllerState next) {
    // Staying in a state does nothing, so landing is reported once and not in every step.
    if (IsIn(next)) {
        return;
    }
    // Both questions concern the old state and must be answered before it is replaced.
    const bool losesFooting = IsGrounded() && next != Grounded;
    const bool isStoppedByCeiling = !IsGrounded() && next == Falling && IsRising();
    currentControllerState = next;

    if (losesFooting) {
        KeepWalkingSpeedAsMomentum();
    } else if (isStoppedByCeiling) {
        // Without this the upward momentum would put the body back into `Rising` in the next step.
        SetMomentum(RemoveDotVector(GetMomentum(), up));
    } else if (next == Grounded) {
        // Sent before `HandleMomentum` clears the downward part, so listeners still see the speed
        // of the fall.
        OnLand.Invoke(GetMomentum());
    }
}

void AdvancedWalkerController::KeepWalkingSpeedAsMomentum() {
    const Vec3 walking = savedMovementVelocity;
    // Only what momentum lacks along the walking direction is added. At a walking speed of 5 with
    // 2 already carried, 3 is added; momentum against the walk counts as 0, so the full 5 is
    // added.
    const float alreadyCarried = std::max(GetDotProduct(GetMomentum(), walking), 0.0f);
    const float missing = std::max(Length(walking) - alreadyCarried, 0.0f);
    SetMomentum(GetMomentum() + Normalized(walking) * missing);
}

bool AdvancedWalkerController::IsRising() const {
    return Dot(GetMomentum(), up) > slowestRise;
}

bool AdvancedWalkerController::IsGroundTooSteep() const {
    const Vec3 groundNormal = mover->GetGroundNormal();
    if (!IsSameBits(groundNormal, slope.groundNormal) || !IsSameBits(up, slope.up)) {
        slope = {groundNormal, up, Angle(groundNormal, up)};
    }
    return slope.angle > slopeLimit;
}

bool AdvancedWalkerController::HasHitCeiling() const {
    return ceilingDetector && ceilingDetector->CeilingWasHit();
}

void AdvancedWalkerController::HandleMomentum() {
    float lift = Dot(GetMomentum(), up) - gravity * Time::step;
    if (IsIn(Grounded)) {
        // Stops gravity from building up falling speed while the body stands.
        lift = std::max(lift, 0.0f);
    } else if (IsIn(Jumping)) {
        // Replaces the gravity just taken off, so the body climbs at an even speed for as long as
        // the jump lasts.
        lift = jumpSpeed;
    }

    Vec3 horizontal = RemoveDotVector(GetMomentum(), up);
    if (!IsGrounded()) {
        horizontal = SteerInAir(horizontal);
    } else if (IsSliding()) {
        // The part of the steering along the slope is taken out, so a sliding character can move
        // across it but not walk back up.
        horizontal += RemoveDotVector(CalculateMovementVelocity(), Flat(Downhill())) * Time::step;
    }
    const float friction = IsIn(Grounded) ? groundFriction : airFriction;
    horizontal = IncrementVectorTowardTargetVector(horizontal, friction, Time::step, {});

    Vec3 result = horizontal + up * lift;
    if (IsSliding()) {
        // Keeps the slide along the surface, drops whatever would carry it upward, and only then
        // adds the pull downhill.
        result = ProjectOnPlane(result, mover->GetGroundNormal());
        result -= up * std::max(Dot(result, up), 0.0f);
        result += Downhill() * slideGravity * Time::step;
    }
    SetMomentum(result);
}

Vec3 AdvancedWalkerController::Downhill() const {
    return Normalized(ProjectOnPlane(-up, mover->GetGroundNormal()));
}

// Up to walking speed, steering is free but capped at that speed. Above it, as at 8 with a
// `movementSpeed` of 5, pushing forward adds nothing, while pushing sideways or back works at a
// quarter of the strength.
Vec3 AdvancedWalkerController::SteerInAir(Vec3 horizontal) const {
    Vec3 steering = CalculateMovementVelocity() * airControlRate * Time::step;
    if (Length(horizontal) <= movementSpeed) {
        return ClampLength(horizontal + steering, movementSpeed);
    }
    if (Dot(steering, horizontal) > 0.0f) {
        steering = RemoveDotVector(steering, horizontal);
    }
    return horizontal + steering * overspeedAirControl;
}

void AdvancedWalkerController::HandleJumping() {
    if (!IsIn(Grounded) || jumpInputIsLocked || !(jumpKeyIsPressed || jumpKeyWasPressed)) {
        return;
    }
    // Entered before the jump speed is added, so walking speed has moved into momentum first and
    // `OnJump` reports the whole of it.
    EnterState(Jumping);
    SetMomentum(GetMomentum() + up * jumpSpeed);
    currentJumpStartTime = GetTime().now;
    // Holding the key gives one jump, as only letting go unlocks the next. After a tap that is
    // already over no release would follow, so nothing is locked.
    jumpInputIsLocked = jumpKeyIsPressed;
    OnJump.Invoke(GetMomentum());
}

void AdvancedWalkerController::RampManualVelocity() {
    if (!manualVelocityAcceleration) {
        currentManualVelocity = targetManualVelocity;
        return;
    }
    const bool isStopping = IsZero(targetManualVelocity);
    float& ramp = manualVelocityAccelerationValue;
    // The speeds are shares per physics step, not per second: a deceleration of 0.1 takes ten
    // steps from full speed to rest.
    ramp = Clamp01(isStopping ? ramp - manualVelocityDecelerationSpeed
                              : ramp + manualVelocityAccelerationSpeed);
    currentManualVelocity = (isStopping ? lastTargetManualVelocity : targetManualVelocity) * ramp;
}

Vec3 AdvancedWalkerController::CalculateMovementDirection() const {
    if (useManualVelocity) {
        return currentManualVelocity;
    }
    if (!characterInput) {
        return {};
    }
    return InputDirection(
        {characterInput->GetHorizontalMovementInput(), characterInput->GetVerticalMovementInput()});
}

// Local momentum turns with the body. The rest of the class works in world space and must go
// through this pair instead of reading `momentum` directly.
Vec3 AdvancedWalkerController::GetMomentum() const {
    return useLocalMomentum ? Object().Rotation() * momentum : momentum;
}

void AdvancedWalkerController::SetMomentum(Vec3 worldMomentum) {
    momentum = useLocalMomentum ? glm::inverse(Object().Rotation()) * worldMomentum : worldMomentum;
}

}  // namespace rebloom
