#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace rebloom {

class SceneObject;

/// Where a scene object stands: relative to its parent ("local") and in the world. World values are
/// worked out when asked for, and kept until the object or an ancestor moves.
class Transform : public Tracked {
public:
    SceneObject& Object();
    const SceneObject& Object() const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return rebloom::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalYaw(float angle) { SetLocalRotation(Yaw(angle)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return Refreshed().worldRotation; }
    Vec3 EulerAngles() const { return rebloom::EulerAngles(Rotation()); }
    /// The product of the local scales from the root down.
    Vec3 WorldScale() const { return Refreshed().worldScale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }

    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }

    const Mat4& WorldMatrix() const { return Refreshed().worldMatrix; }
    Vec3 TransformPoint(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1.0f); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

private:
    friend class SceneObject;

    Transform() = default;

    const Transform& Refreshed() const {
        if (isStale) {
            Refresh();
        }
        return *this;
    }
    void Refresh() const;
    void MarkMoved();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  // owned

    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};

    mutable Mat4 worldMatrix{1.0f};
    mutable Quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 worldScale{1.0f};
    mutable bool isStale = true;
    bool hasMoveWatchers = false;
};

}  // namespace rebloom
