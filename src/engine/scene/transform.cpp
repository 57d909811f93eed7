/*
 * Treats world placement as a cache over the local one. A setter that changes something stores the
 * local value and marks the branch stale, and the next world query recomputes the object and any
 * stale ancestors. The world setters convert into the parent's space and then go through the local
 * ones.
 */
#include "engine/scene/transform.h"

#include "engine/scene/component.h"

namespace rebloom {

void Transform::SetLocalPosition(Vec3 position) {
    if (position != localPosition) {
        localPosition = position;
        MarkMoved();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation != localRotation) {
        localRotation = rotation;
        MarkMoved();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale != localScale) {
        localScale = scale;
        MarkMoved();
    }
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(
        glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes position, then rotation, then scale. At local position (1, 0, 0), unrotated, with
    // scale 2, the point (5, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int i = 0; i < Vec3::length(); ++i) {
        point[i] = std::abs(localScale[i]) > 1e-12f ? point[i] / localScale[i] : 0.0f;
    }
    return point;
}

void Transform::Refresh() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // `WorldMatrix()` has to come first: it refreshes the parent, whose fields are then read
        // directly.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * worldRotation;
        worldScale = parent->worldScale * worldScale;
    }
    isStale = false;
}

void Transform::MarkMoved() {
    if (isStale) {
        return;  // so is everything below: refreshing an object refreshes its ancestors first
    }
    isStale = true;
    for (SceneObject* child : children) {
        child->MarkMoved();
    }
    // Further moves before the next refresh return early above, so they bring no second `OnMoved`.
    if (hasMoveWatchers) {
        for (const auto& component : Object().components) {
            component->OnMoved();
        }
    }
}

}  // namespace rebloom
