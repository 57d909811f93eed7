/*
 * Decides from the rigid body's contacts whether the object touches a ceiling, by the angle
 * between their normals and the object's down direction.
 */
#include "game/squad/walker/ceiling_detector.h"

#include "engine/physics/rigid_body.h"

namespace rebloom {

REGISTER_COMPONENT(CeilingDetector);

bool CeilingDetector::CeilingWasHit() const {
    const auto* body = GetComponent<RigidBody>();
    // With no contacts there is no first one to read, and the average would divide by zero.
    if (!body || body->Contacts().empty()) {
        return false;
    }

    // A flat ceiling's normal points straight down and measures 0 degrees; an upright wall's
    // measures 90.
    const Vec3 down = -Object().Up();
    const std::span<const Contact> contacts = body->Contacts();
    float smallest = 180.0f;
    float sum = 0.0f;
    for (const Contact& contact : contacts) {
        const float angle = Angle(contact.normal, down);
        smallest = std::min(smallest, angle);
        sum += angle;
    }

    switch (ceilingDetectionMethod) {
        case CeilingDetectionMethod::CheckAllContacts:
            return smallest < ceilingAngleLimit;
        case CeilingDetectionMethod::CheckAverageOfAllContacts:
            return sum / static_cast<float>(contacts.size()) < ceilingAngleLimit;
        case CeilingDetectionMethod::OnlyCheckFirstContact:
            break;
    }
    return Angle(contacts.front().normal, down) < ceilingAngleLimit;
}

}  // namespace rebloom
