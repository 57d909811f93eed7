/*
 * Moves an object in steps and shows it in between. Physics calls BeginStep, runs the simulation,
 * then calls EndStep and AddContact; Show blends previousPosition and position onto the object. An
 * object found away from shownPosition was moved from outside, and RestAtObject then makes all
 * three positions agree with it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/stand_in.h"

namespace rebloom {

REGISTER_COMPONENT(RigidBody);

void RigidBody::MovePosition(Vec3 target) {
    if (!IsFinite(target)) {
        LogWarning("{} cannot be moved to a point that is not a number", Object().name);
        return;
    }
    Object().SetPosition(target);
    RestAtObject();
}

void RigidBody::Check(Problems& problems) const {
    problems.Require(mass > 0.0f, "mass", "must be above 0");
}

void RigidBody::OnEnable() {
    RestAtObject();
    PickUpCollider();
    GetScene().Get<Physics>().bodies.push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(GetScene().Get<Physics>().bodies, this);
    contactCount = 0;
    if (collider) {
        // Without a body, a collider that still runs becomes scenery at the next refresh.
        collider->body = nullptr;
        collider->Invalidate();
    }
}

void RigidBody::PickUpCollider() {
    collider = GetComponent<Collider>();
    if (collider) {
        collider->body = this;
        collider->Invalidate();
    }
}

void RigidBody::RestAtObject() {
    previousPosition = position = shownPosition = Position();
    if (collider) {
        collider->Invalidate();
    }
}

void RigidBody::BeginStep() {
    if (WasMovedByHand()) {
        RestAtObject();
    }
    if (isKinematic || !IsFinite(velocity)) {
        velocity = {};
    }
    previousPosition = position;
    contactCount = 0;
    if (collider && collider->standIn) {
        collider->standIn->Launch(velocity, isKinematic ? StandIn::immovable : mass);
    }
}

void RigidBody::EndStep() {
    if (collider && collider->standIn) {
        // Taking only the displacement cancels the collider's centre offset: with position 2 and
        // offset 0.5 the shape starts at 2.5, and if it ends at 2.6, position becomes 2.1.
        position += collider->standIn->Displacement();
        velocity = collider->standIn->Velocity();
        collider->Invalidate();
    } else {
        position += velocity * Time::step;
    }
}

void RigidBody::AddContact(const Contact& contact) {
    if (contactCount < maxContacts) {
        contacts[contactCount++] = contact;
    }
}

void RigidBody::Show(float stepBlend) {
    if (WasMovedByHand()) {
        RestAtObject();
        return;
    }
    if (const Vec3 between = LerpUnclamped(previousPosition, position, stepBlend);
        between != shownPosition) {
        Object().SetPosition(between);
        // Read back instead of copied from between: WasMovedByHand compares exactly, so any
        // rounding inside the object would otherwise count as a move by hand.
        shownPosition = Position();
    }
}

}  // namespace rebloom
