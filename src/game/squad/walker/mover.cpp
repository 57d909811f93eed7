/*
 * Holds a collider a step above the ground and drives the rigid body. CheckForGround casts a
 * sensor from the collider's centre, records the ground and works out a correcting velocity;
 * SetVelocity adds that to the caller's velocity, so the check must come first in each physics
 * step. Awake and the size setters go through ResizeCollider, which takes its sizes from the same
 * heights as the probe.
 */
#include "game/squad/walker/mover.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace rebloom {
namespace {

/// Keeps rounding from losing ground that lies exactly at the end of the probe.
constexpr float safetyMargin = 0.001f;

}  // namespace

REGISTER_COMPONENT(Mover);

void Mover::CheckForGround() {
    isGrounded = false;
    // A correction left from the last step would go on pushing the body once it has left the
    // ground.
    currentGroundAdjustmentVelocity = {};
    if (!collider) {
        return;
    }

    const float scale = Object().LocalScale().x;
    // From the collider's centre to the feet: a height of 2 with a ratio of 0.25 gives 1.5 / 2 +
    // 0.5 = 1.25 at scale 1.
    const float standingHeight = (BodyHeight() * 0.5f + StepHeight()) * scale;
    const Vec3 up = Object().Up();
    const auto hit = MakeSensor(scale, standingHeight)
                         .Cast(GetScene().Get<Physics>(), Object(), collider->WorldShape().center);
    if (hit) {
        isGrounded = true;
        groundNormal = hit->normal;
        groundPoint = hit->point;
        groundCollider = hit->collider;
        // Dividing by the step time closes the gap within one physics step: a hit at 1.20 for a
        // standing height of 1.25 and a step of 0.02 s gives 2.5 upwards. A hit further away than
        // the standing height pulls down instead.
        currentGroundAdjustmentVelocity = up * (standingHeight - hit->distance) / Time::step;
    }
}

void Mover::SetVelocity(Vec3 velocity) {
    if (body && !body->isKinematic) {
        body->velocity = velocity + currentGroundAdjustmentVelocity;
    }
}

void Mover::SetColliderHeight(float height) {
    colliderHeight = height;
    ResizeCollider();
}

void Mover::SetColliderThickness(float thickness) {
    colliderThickness = std::max(thickness, 0.0f);
    ResizeCollider();
}

void Mover::SetStepHeightRatio(float ratio) {
    stepHeightRatio = Clamp01(ratio);
    ResizeCollider();
}

void Mover::Awake() {
    collider = GetComponent<Collider>();
    if (!collider) {
        collider = &Object().AddComponent<CapsuleCollider>();
    }
    body = GetComponent<RigidBody>();
    if (!body) {
        body = Object().AddComponent<RigidBody>();
    }
    ResizeCollider();
}

void Mover::ResizeCollider() {
    if (!collider) {
        LogWarning("There is no collider attached to {}!", Object().name);
        return;
    }
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider.Get())) {
        capsule->height = BodyHeight();
        // The cap keeps the capsule from being wider than it is tall.
        capsule->radius = std::min(colliderThickness, BodyHeight()) * 0.5f;
    } else if (auto* box = dynamic_cast<BoxCollider*>(collider.Get())) {
        box->size = {colliderThickness, BodyHeight(), colliderThickness};
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider.Get())) {
        sphere->radius = BodyHeight() * 0.5f;
    }
    // The body is one step shorter and its centre rises by half a step, so the top stays in place
    // and only the bottom lifts.
    collider->center = colliderOffset * colliderHeight + axis::up * StepHeight() * 0.5f;
    collider->Invalidate();
}

Sensor Mover::MakeSensor(float scale, float standingHeight) const {
    const float extension = isUsingExtendedSensorRange ? StepHeight() * scale : 0.0f;
    // Held between the margin and just under half the body's height: a thickness of 1 with a
    // modifier of 0.8 gives 0.4, below the cap of about 0.749 for a body 1.5 tall.
    const float radius = std::min(colliderThickness * 0.5f * sensorRadiusModifier,
                                  BodyHeight() * 0.5f * (1.0f - safetyMargin));
    const LayerMask solid = GetScene().Get<Physics>().LayersCollidingWith(Object().GetLayer());
    return {
        .castType = sensorType,
        .castLength = standingHeight * (1.0f + safetyMargin) + extension,
        .layermask = {solid.bits & ~ignoredLayers.bits},
        .sphereCastRadius = std::max(radius, safetyMargin) * scale,
        .ArrayRows = sensorArrayRows,
        .arrayRayCount = sensorArrayRayCount,
        .offsetArrayRows = sensorArrayRowsAreOffset,
    };
}

}  // namespace rebloom
