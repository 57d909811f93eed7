#pragma once

#include <span>

#include "engine/scene/component.h"

namespace rebloom {

class Collider;

struct Contact {
    Ref<Collider> other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
};

/// Moves its object by a velocity, as far as the object's first collider lets it. A body never
/// turns and knows neither gravity nor friction: it slides along whatever it meets.
///
/// Its object is shown between the last two steps, so that motion is smooth at any frame rate.
/// Moving the object by hand teleports the body.
class RigidBody : public Component {
public:
    /// The heavier of two bodies gives way less.
    float mass = 1.0f;
    /// A kinematic body stands firm, whatever its velocity and whoever pushes it.
    bool isKinematic = false;
    /// After a step, what is left of it.
    Vec3 velocity;

    FIELDS(mass, isKinematic)

    void SetKinematic(bool kinematic) { isKinematic = kinematic; }
    /// Where the last step left it, which is up to a step ahead of where it is shown.
    Vec3 StepPosition() const { return WasMovedByHand() ? Position() : position; }
    /// Puts the body and its object there at once, through anything in between.
    void MovePosition(Vec3 target);
    /// What it touched in the last step.
    std::span<const Contact> Contacts() const { return std::span(contacts).first(contactCount); }

private:
    friend class Collider;
    friend class Physics;

    static constexpr size_t maxContacts = 8;

    void Check(Problems& problems) const override;
    void OnEnable() override;
    void OnDisable() override;

    void PickUpCollider();
    bool WasMovedByHand() const { return Position() != shownPosition; }
    void RestAtObject();
    void BeginStep();
    void EndStep();
    void AddContact(const Contact& contact);
    void Show(float stepBlend);

    Ref<Collider> collider;
    Vec3 previousPosition;
    Vec3 position;
    Vec3 shownPosition;
    std::array<Contact, maxContacts> contacts;
    size_t contactCount = 0;
};

}  // namespace rebloom
