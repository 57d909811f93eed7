/*
 * Represents one collider as a Bullet rigid body, which joins the world in the constructor and
 * leaves it in the destructor. SetShape brings in changes from the scene. For a carried one,
 * Launch sets the start and speed of a step, and Displacement and Velocity read the outcome.
 */
#include "engine/physics/stand_in.h"

#include <utility>

#include "engine/physics/simulation.h"

namespace rebloom {

StandIn::StandIn(Simulation& simulation, Collider& collider, const ColliderShape& shape,
                 bool isCarried)
    : collider(collider),
      isCarried(isCarried),
      simulation(simulation),
      shape(shape),
      object(isCarried ? 1.0f : immovable, nullptr, nullptr) {
    object.setUserPointer(this);
    object.setAngularFactor(0.0f);
    object.setFlags(BT_DISABLE_WORLD_GRAVITY);
    object.setFriction(0.0f);
    // Geometry and transform must be there before addRigidBody, which works out the object's
    // bounding box from them.
    BuildGeometry();
    Place();

    // Scenery is never paired with scenery.
    constexpr int scenery = btBroadphaseProxy::StaticFilter;
    constexpr int carried = btBroadphaseProxy::DefaultFilter;
    if (isCarried) {
        // Bullet would otherwise put a resting body to sleep and no longer move it by the velocity
        // it is given.
        object.forceActivationState(DISABLE_DEACTIVATION);
        simulation.world.addRigidBody(&object, carried, carried | scenery);
    } else {
        simulation.world.addRigidBody(&object, scenery, carried);
    }
}

StandIn::~StandIn() {
    simulation.world.removeRigidBody(&object);
}

void StandIn::SetShape(const ColliderShape& newShape) {
    const ColliderShape old = std::exchange(shape, newShape);
    if (old == shape) {
        return;
    }
    if (!old.IsCongruent(shape)) {
        // Cached contacts belong to the old geometry, which BuildGeometry destroys in place, so
        // they have to go first.
        simulation.ForgetContacts(object);
        BuildGeometry();
    }
    Place();
    // The world is set not to refresh the boxes of inactive objects, so scenery that moved must
    // have its own updated here.
    simulation.world.updateSingleAabb(&object);
}

void StandIn::Launch(Vec3 velocity, float mass) {
    // Starts the step exactly at shape.center, the point that Displacement measures from.
    Place();
    object.setMassProps(mass, {0.0f, 0.0f, 0.0f});
    object.setLinearVelocity(ToBullet(velocity));
}

Vec3 StandIn::Displacement() const {
    return FromBullet(object.getWorldTransform().getOrigin()) - shape.center;
}

void StandIn::BuildGeometry() {
    const Vec3 extents = shape.extents;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            object.setCollisionShape(&geometry.emplace<btBoxShape>(ToBullet(extents)));
            break;
        case ColliderShape::Kind::Sphere:
            object.setCollisionShape(&geometry.emplace<btSphereShape>(extents.x));
            break;
        case ColliderShape::Kind::Capsule:
            // Bullet's capsule height leaves out the caps: radius 0.5 and half height 1 give 2 *
            // (1 - 0.5) = 1.
            object.setCollisionShape(
                &geometry.emplace<btCapsuleShape>(extents.x, 2.0f * (extents.y - extents.x)));
            break;
        case ColliderShape::Kind::Mesh:
            object.setCollisionShape(&geometry.emplace<btScaledBvhTriangleMeshShape>(
                &simulation.TrianglesOf(*shape.mesh), ToBullet(extents)));
            break;
    }
}

void StandIn::Place() {
    const Quat q = shape.rotation;
    object.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.center)));
}

}  // namespace rebloom
