/*
 * Turns a collider's fields and its object's placement into a ColliderShape in world space, and
 * tells Physics when that shape is out of date. Invalidate only queues the collider; Physics later
 * calls WorldShape, which gets kind, extents and mesh from the subclass and adds rotation and
 * centre itself.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/stand_in.h"
#include "engine/render/model.h"

namespace rebloom {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

ColliderShape Collider::WorldShape() const {
    const Vec3 scale = Object().WorldScale();
    ColliderShape shape = ScaledShape(scale);
    shape.rotation = Object().Rotation();
    // A carried collider stands where the last step left its body, not where the object is shown
    // between steps. The offset is scaled before it is turned, so it follows the object's own
    // axes.
    shape.center = (body ? body->StepPosition() : Position()) + shape.rotation * (center * scale);
    return shape;
}

void Collider::Invalidate() {
    // The exchange keeps a collider from being queued twice before Physics::Refresh lowers the
    // flag.
    if (IsRunning() && !std::exchange(isStale, true)) {
        GetScene().Get<Physics>().staleColliders.push_back(this);
    }
}

void Collider::Awake() {
    WatchMoves();
}

void Collider::OnEnable() {
    // The two components may be enabled in either order: a body that already runs picks the
    // collider up here, a later one does so in its own OnEnable.
    if (auto* carrier = GetComponent<RigidBody>(); carrier && carrier->IsRunning()) {
        carrier->PickUpCollider();
    }
    Invalidate();
}

void Collider::OnDisable() {
    standIn.reset();
}

ColliderShape BoxCollider::ScaledShape(Vec3 scale) const {
    return {.kind = ColliderShape::Kind::Box, .extents = glm::abs(size * scale) * 0.5f};
}

ColliderShape SphereCollider::ScaledShape(Vec3 scale) const {
    const Vec3 radii = glm::abs(radius * scale);
    return {.kind = ColliderShape::Kind::Sphere,
            .extents = Vec3(std::max({radii.x, radii.y, radii.z}))};
}

ColliderShape CapsuleCollider::ScaledShape(Vec3 scale) const {
    const Vec3 half = glm::abs(Vec3(radius, height * 0.5f, radius) * scale);
    // A capsule can't be shorter than its caps. With radius 0.5, height 2 and scale (1, 0.25, 1),
    // half is (0.5, 0.25, 0.5), and the y extent is raised to 0.5, which makes a ball.
    const float girth = std::max(half.x, half.z);
    return {.kind = ColliderShape::Kind::Capsule,
            .extents = {girth, std::max(half.y, girth), girth}};
}

Color MeshCollider::ColorAt(const RaycastHit& hit) const {
    const bool isOnMesh = model && hit.collider == this && hit.triangle >= 0;
    return isOnMesh ? model->GetMesh().ColorAt(hit.triangle, hit.barycentric) : colors::clear;
}

ColliderShape MeshCollider::ScaledShape(Vec3 scale) const {
    return {.kind = ColliderShape::Kind::Mesh,
            .extents = scale,
            .mesh = model ? &model->GetMesh() : nullptr};
}

}  // namespace rebloom
