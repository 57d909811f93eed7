#pragma once

#include "engine/physics/collider_shape.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/component.h"

namespace rebloom {

class Model;
class RigidBody;
class StandIn;

/// Something to bump into and to cast against, for as long as it is running. It follows its
/// object's placement, scale and layer.
class Collider : public Component {
public:
    Vec3 center;

    FIELDS(center)

    Collider();
    ~Collider() override;

    ColliderShape WorldShape() const;
    /// The running body that carries it, or null.
    RigidBody* Body() const { return body.Get(); }
    /// To be called after changing a field in play.
    void Invalidate();

private:
    friend class Physics;
    friend class RigidBody;

    /// The kind, extents and mesh at that world scale.
    virtual ColliderShape ScaledShape(Vec3 scale) const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Invalidate(); }

    Ref<RigidBody> body;
    std::unique_ptr<StandIn> standIn;  // none while it takes no part in the world
    bool isStale = false;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

    FIELDS_AFTER(Collider, size)

private:
    ColliderShape ScaledShape(Vec3 scale) const override;
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    FIELDS_AFTER(Collider, radius)

private:
    ColliderShape ScaledShape(Vec3 scale) const override;
};

/// Stands along y. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;

    FIELDS_AFTER(Collider, radius, height)

private:
    ColliderShape ScaledShape(Vec3 scale) const override;
};

/// The triangles of a model, from both sides. For scenery, not for bodies.
class MeshCollider : public Collider {
public:
    Model* model = nullptr;

    FIELDS_AFTER(Collider, model)

    /// The vertex colour at a hit on this collider.
    Color ColorAt(const RaycastHit& hit) const;

private:
    ColliderShape ScaledShape(Vec3 scale) const override;
};

}  // namespace rebloom
