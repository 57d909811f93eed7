#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace rebloom {

class World;

/// A snapshot of an object's local placement.
struct TransformData {
    Vec3 localPosition{0.0f};
    Vec3 localEulerAngles{0.0f};
    Vec3 localScale{1.0f};

    FIELDS(localPosition, localEulerAngles, localScale)

    /// Each angle is blended by itself, so a turn can go the long way round.
    static TransformData Lerp(const TransformData& a, const TransformData& b, float t);
};

TransformData GetData(const Transform& transform);
void SetData(Transform& transform, const TransformData& data);

/// Chooses the local scale that gives this scale in the world.
void SetGlobalScale(Transform& transform, Vec3 scale);
void SetLayer(SceneObject& object, Layer layer, bool includeChildren);

/// Scales `target` along the curve from now on, and then destroys `destroyOnFinish` if there is
/// one.
void SimpleScaleAnimation(Transform& target, World& world, const Curve& curve, float duration,
                          SceneObject* destroyOnFinish = nullptr);

/// The remainder in 0..count-1, also of a negative target; 0 when there is nothing to count.
int RepeatIndex(int target, int count);
/// Thousands are cut, not rounded, to two decimals: 999, 1.00K, 12.99K.
std::string FormatNumber(int number);
/// The nearest 32-bit integer, so that a sum stops at the limit where it would wrap around.
int Saturate(int64_t number);

// For a list of references, skipping the empty ones.

void SetActive(const auto& objects, bool active) {
    for (const auto& entry : objects) {
        if (entry) {
            entry->Object().SetActive(active);
        }
    }
}

void SetEnabled(const auto& components, bool enabled) {
    for (const auto& component : components) {
        if (component) {
            component->SetEnabled(enabled);
        }
    }
}

void PlayAll(const auto& particleSystems) {
    for (const auto& particles : particleSystems) {
        if (particles) {
            particles->Play();
        }
    }
}

}  // namespace rebloom
