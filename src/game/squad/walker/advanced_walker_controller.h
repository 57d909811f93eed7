#pragma once

#include <optional>

#include "game/squad/walker/controller.h"

namespace rebloom {

class CeilingDetector;
class CharacterInput;
class Mover;

enum class ControllerState { Grounded, Sliding, Falling, Rising, Jumping };

/// Walks a character's body, once per physics step: on the ground it goes where it is told, and in
/// the air or on a steep slope its momentum carries it.
class AdvancedWalkerController : public Controller {
public:
    float movementSpeed = 7.0f;
    float airControlRate = 2.0f;
    float jumpSpeed = 10.0f;
    float jumpDuration = 0.2f;
    float airFriction = 0.5f;
    float groundFriction = 100.0f;
    float gravity = 30.0f;
    float slideGravity = 5.0f;
    float slopeLimit = 80.0f;
    /// The momentum turns with the body.
    bool useLocalMomentum = false;
    /// Walks by `SetManualVelocity`, and not by the `CharacterInput` on its object.
    bool useManualVelocity = false;
    /// Eases into and out of the manual velocity, by these shares of it per physics step.
    bool manualVelocityAcceleration = false;
    float manualVelocityAccelerationSpeed = 0.0f;
    float manualVelocityDecelerationSpeed = 0.0f;
    /// Makes input relative to the screen.
    Ref<Transform> cameraTransform;

    FIELDS(movementSpeed, airControlRate, jumpSpeed, jumpDuration, airFriction, groundFriction,
           gravity, slideGravity, slopeLimit, useLocalMomentum, useManualVelocity,
           manualVelocityAcceleration, manualVelocityAccelerationSpeed,
           manualVelocityDecelerationSpeed, cameraTransform)

    /// The way to walk from now on; length 1 is `movementSpeed`. The last call of a frame stands.
    void SetManualVelocity(Vec3 velocity);
    /// The ground direction that a stick deflection means, at most 1 long.
    Vec3 InputDirection(Vec2 input) const;

    Vec3 GetVelocity() const override { return savedVelocity; }
    Vec3 GetMovementVelocity() const override { return savedMovementVelocity; }
    bool IsGrounded() const override { return IsIn(ControllerState::Grounded) || IsSliding(); }
    bool IsSliding() const { return IsIn(ControllerState::Sliding); }
    ControllerState State() const { return currentControllerState; }

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    bool IsIn(ControllerState state) const { return currentControllerState == state; }
    ControllerState DetermineControllerState() const;
    void EnterState(ControllerState next);
    void KeepWalkingSpeedAsMomentum();
    bool IsRising() const;
    bool IsGroundTooSteep() const;
    bool HasHitCeiling() const;

    void HandleMomentum();
    Vec3 Downhill() const;
    Vec3 SteerInAir(Vec3 horizontal) const;
    void HandleJumping();
    void RampManualVelocity();
    Vec3 CalculateMovementDirection() const;
    Vec3 CalculateMovementVelocity() const { return CalculateMovementDirection() * movementSpeed; }

    Vec3 GetMomentum() const;
    void SetMomentum(Vec3 worldMomentum);

    Ref<Mover> mover;
    Ref<CharacterInput> characterInput;
    Ref<CeilingDetector> ceilingDetector;

    /// The body's up in this physics step.
    Vec3 up{0.0f};

    /// What `InputDirection` and `IsGroundTooSteep` last worked out, with what they worked it out
    /// from: neither the camera nor the body nor the ground turns in most steps.
    struct InputAxes {
        Quat viewRotation;
        Quat bodyRotation;
        Vec3 right;
        Vec3 forward;
    };
    mutable std::optional<InputAxes> inputAxes;
    struct Slope {
        Vec3 groundNormal{0.0f};
        Vec3 up{0.0f};
        float angle = 0.0f;  // between them; `Angle` gives 0 for two zero vectors
    };
    mutable Slope slope;

    ControllerState currentControllerState = ControllerState::Falling;
    Vec3 momentum;
    Vec3 savedVelocity;
    Vec3 savedMovementVelocity;

    Vec3 currentManualVelocity;
    Vec3 targetManualVelocity;
    Vec3 lastTargetManualVelocity;
    float manualVelocityAccelerationValue = 0.0f;

    bool jumpInputIsLocked = false;
    bool jumpKeyWasPressed = false;
    bool jumpKeyWasLetGo = false;
    bool jumpKeyIsPressed = false;
    double currentJumpStartTime = 0.0;
};

}  // namespace rebloom
