#pragma once

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/collider_shape.h"

/// Private to this folder.
namespace rebloom {

class Collider;
class Simulation;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A collider's stand-in in the simulation, which it is part of for as long as it exists.
class StandIn {
public:
    static constexpr float immovable = 0.0f;  // as a mass

    StandIn(Simulation& simulation, Collider& collider, const ColliderShape& shape, bool isCarried);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    static const StandIn& Of(const btCollisionObject& object) {
        return *static_cast<const StandIn*>(object.getUserPointer());
    }
    static const StandIn& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    const ColliderShape& GetShape() const { return shape; }
    void SetShape(const ColliderShape& newShape);

    /// Readies a carried one for a step.
    void Launch(Vec3 velocity, float mass);
    /// How far the step has taken it from where its shape was set.
    Vec3 Displacement() const;
    Vec3 Velocity() const { return FromBullet(object.getLinearVelocity()); }

    Collider& collider;
    /// Whether a rigid body moves it; the others are scenery.
    const bool isCarried;

private:
    void BuildGeometry();
    void Place();

    Simulation& simulation;
    ColliderShape shape;
    /// In place, so that a collider that grows or shrinks allocates nothing.
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape,
                 btScaledBvhTriangleMeshShape>
        geometry;
    btRigidBody object;
};

}  // namespace rebloom
