#include "game/squad/walker/advanced_walker_controller.h"

#include "game/squad/walker/ceiling_detector.h"
#include "game/squad/walker/character_movement_input.h"
#include "game/squad/walker/mover.h"
#include "game/squad/walker/vector_math.h"

namespace rebloom {
namespace {

using namespace VectorMath;
using enum ControllerState;

constexpr float slowestRise = 0.001f;
/// What is left of the air control while flying faster than one could walk.
constexpr float overspeedAirControl = 0.25f;

bool IsZero(Vec3 velocity) {
    return LengthSquared(velocity) < 1e-10f;
}

}  // namespace

REGISTER_COMPONENT(AdvancedWalkerController);

void AdvancedWalkerController::SetManualVelocity(Vec3 velocity) {
    if (IsZero(velocity) && !IsZero(targetManualVelocity)) {
        lastTargetManualVelocity = targetManualVelocity;
    }
    targetManualVelocity = velocity;
}

Vec3 AdvancedWalkerController::InputDirection(Vec2 input) const {
    const Transform& view = cameraTransform ? *cameraTransform : Object();
    const Vec3 up = Object().Up();
    const Vec3 right = Normalized(ProjectOnPlane(view.Right(), up));
    const Vec3 forward = Normalized(ProjectOnPlane(view.Forward(), up));
    return ClampLength(right * input.x + forward * input.y, 1.0f);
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
    EnterState(DetermineControllerState());
    HandleMomentum();
    HandleJumping();
    RampManualVelocity();

    savedMovementVelocity = CalculateMovementVelocity();
    savedVelocity = GetMomentum() + (IsIn(Grounded) ? savedMovementVelocity : Vec3());
    mover->SetExtendSensorRange(IsGrounded());
    mover->SetVelocity(savedVelocity);

    jumpKeyWasPressed = jumpKeyWasLetGo = false;
}

ControllerState AdvancedWalkerController::DetermineControllerState() const {
    if (IsIn(Jumping)) {
        if (GetTime().now - currentJumpStartTime > jumpDuration || jumpKeyWasLetGo) {
            return Rising;
        }
        return HasHitCeiling() ? Falling : Jumping;
    }
    if (IsRising()) {
        return IsIn(Rising) && HasHitCeiling() ? Falling : Rising;
    }
    if (!mover->IsGrounded()) {
        return Falling;
    }
    return IsGroundTooSteep() ? Sliding : Grounded;
}

void AdvancedWalkerController::EnterState(ControllerState next) {
    if (IsIn(next)) {
        return;
    }
    const bool losesFooting = IsGrounded() && next != Grounded;
    const bool isStoppedByCeiling = !IsGrounded() && next == Falling && IsRising();
    currentControllerState = next;

    if (losesFooting) {
        KeepWalkingSpeedAsMomentum();
    } else if (isStoppedByCeiling) {
        SetMomentum(RemoveDotVector(GetMomentum(), Object().Up()));
    } else if (next == Grounded) {
        OnLand.Invoke(GetMomentum());
    }
}

void AdvancedWalkerController::KeepWalkingSpeedAsMomentum() {
    const Vec3 walking = savedMovementVelocity;
    const float alreadyCarried = std::max(GetDotProduct(GetMomentum(), walking), 0.0f);
    const float missing = std::max(Length(walking) - alreadyCarried, 0.0f);
    SetMomentum(GetMomentum() + Normalized(walking) * missing);
}

bool AdvancedWalkerController::IsRising() const {
    return Dot(GetMomentum(), Object().Up()) > slowestRise;
}

bool AdvancedWalkerController::IsGroundTooSteep() const {
    return Angle(mover->GetGroundNormal(), Object().Up()) > slopeLimit;
}

bool AdvancedWalkerController::HasHitCeiling() const {
    return ceilingDetector && ceilingDetector->CeilingWasHit();
}

void AdvancedWalkerController::HandleMomentum() {
    const Vec3 up = Object().Up();
    const Vec3 slope = mover->GetGroundNormal();
    const Vec3 downhill = Normalized(ProjectOnPlane(-up, slope));

    float lift = Dot(GetMomentum(), up) - gravity * Time::step;
    if (IsIn(Grounded)) {
        lift = std::max(lift, 0.0f);
    } else if (IsIn(Jumping)) {
        lift = jumpSpeed;
    }

    Vec3 horizontal = RemoveDotVector(GetMomentum(), up);
    if (!IsGrounded()) {
        horizontal = SteerInAir(horizontal);
    } else if (IsSliding()) {
        horizontal += RemoveDotVector(CalculateMovementVelocity(), Flat(downhill)) * Time::step;
    }
    const float friction = IsIn(Grounded) ? groundFriction : airFriction;
    horizontal = IncrementVectorTowardTargetVector(horizontal, friction, Time::step, {});

    Vec3 result = horizontal + up * lift;
    if (IsSliding()) {
        result = ProjectOnPlane(result, slope);
        result -= up * std::max(Dot(result, up), 0.0f);
        result += downhill * slideGravity * Time::step;
    }
    SetMomentum(result);
}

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
    EnterState(Jumping);
    SetMomentum(GetMomentum() + Object().Up() * jumpSpeed);
    currentJumpStartTime = GetTime().now;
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

Vec3 AdvancedWalkerController::GetMomentum() const {
    return useLocalMomentum ? Object().Rotation() * momentum : momentum;
}

void AdvancedWalkerController::SetMomentum(Vec3 worldMomentum) {
    momentum = useLocalMomentum ? glm::inverse(Object().Rotation()) * worldMomentum : worldMomentum;
}

}  // namespace rebloom
