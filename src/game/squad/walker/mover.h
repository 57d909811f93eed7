#pragma once

#include "engine/scene/component.h"
#include "game/squad/walker/sensor.h"

namespace rebloom {

class RigidBody;

/// Carries a body over the ground. Its collider floats a step above the feet, so that kerbs and
/// rubble pass under it, and a probe holds it at that height.
class Mover : public Component {
public:
    /// The share of the height that the collider leaves free.
    float stepHeightRatio = 0.25f;
    float colliderHeight = 2.0f;
    float colliderThickness = 1.0f;
    /// The body's middle, in heights: 0.5 up puts the object at the feet.
    Vec3 colliderOffset;
    SensorType sensorType = SensorType::Raycast;
    float sensorRadiusModifier = 0.8f;
    int sensorArrayRows = 1;
    int sensorArrayRayCount = 6;
    bool sensorArrayRowsAreOffset = false;
    /// Never taken for ground, even if the body collides with them.
    LayerMask ignoredLayers;

    FIELDS(stepHeightRatio, colliderHeight, colliderThickness, colliderOffset, sensorType,
           sensorRadiusModifier, sensorArrayRows, sensorArrayRayCount, sensorArrayRowsAreOffset,
           ignoredLayers)

    /// Once per physics step, before `SetVelocity`.
    void CheckForGround();
    /// Adds what keeps the body at step height. A kinematic body is left alone.
    void SetVelocity(Vec3 velocity);
    /// Looks a step further down, so that a walker keeps its feet on stairs and slopes.
    void SetExtendSensorRange(bool extend) { isUsingExtendedSensorRange = extend; }

    bool IsGrounded() const { return isGrounded; }
    /// These three tell of the ground that was last found.
    Vec3 GetGroundNormal() const { return groundNormal; }
    Vec3 GetGroundPoint() const { return groundPoint; }
    Collider* GetGroundCollider() const { return groundCollider.Get(); }

    void SetColliderHeight(float height);
    void SetColliderThickness(float thickness);
    void SetStepHeightRatio(float ratio);

private:
    void Awake() override;

    void ResizeCollider();
    Sensor MakeSensor(float scale, float standingHeight) const;
    float BodyHeight() const { return colliderHeight * (1.0f - stepHeightRatio); }
    float StepHeight() const { return colliderHeight * stepHeightRatio; }

    Ref<Collider> collider;
    Ref<RigidBody> body;
    bool isUsingExtendedSensorRange = true;
    bool isGrounded = false;
    Vec3 groundNormal = axis::up;
    Vec3 groundPoint;
    Ref<Collider> groundCollider;
    Vec3 currentGroundAdjustmentVelocity;
};

}  // namespace rebloom
