/*
 * Small helpers for transforms, layers, numbers and scale animations, shared across the game. Most
 * of them finish their work in the call; `SimpleScaleAnimation` merely creates an entity that
 * carries the animation's data.
 */
#include "game/core/extensions.h"

#include <limits>

#include <fmt/core.h>

#include "engine/ecs/world.h"
#include "game/core/ecs/shared_components.h"

namespace rebloom {

TransformData TransformData::Lerp(const TransformData& a, const TransformData& b, float t) {
    // The namespace is needed, because inside this member the plain name `Lerp` would find the
    // member itself.
    return {rebloom::Lerp(a.localPosition, b.localPosition, t),
            rebloom::Lerp(a.localEulerAngles, b.localEulerAngles, t),
            rebloom::Lerp(a.localScale, b.localScale, t)};
}

TransformData GetData(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalEulerAngles(), transform.LocalScale()};
}

void SetData(Transform& transform, const TransformData& data) {
    transform.SetLocalPosition(data.localPosition);
    transform.SetLocalEulerAngles(data.localEulerAngles);
    transform.SetLocalScale(data.localScale);
}

void SetGlobalScale(Transform& transform, Vec3 scale) {
    const SceneObject* parent = transform.Object().Parent();
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1.0f);
    for (int i = 0; i < Vec3::length(); ++i) {
        // A parent scale of 4 turns a wanted 2 into a local 0.5. An axis the parent flattens to 0
        // can't be compensated, so it keeps the wanted number and avoids a division by zero.
        if (inherited[i] != 0.0f) {
            scale[i] /= inherited[i];
        }
    }
    transform.SetLocalScale(scale);
}

void SetLayer(SceneObject& object, Layer layer, bool includeChildren) {
    object.SetLayer(layer);
    if (includeChildren) {
        for (SceneObject* child : object.Children()) {
            SetLayer(*child, layer, true);
        }
    }
}

void SimpleScaleAnimation(Transform& target, World& world, const Curve& curve, float duration,
                          SceneObject* destroyOnFinish) {
    world.Create(components::SimpleScaleAnimation{.target = target,
                                                  .animationCurve = curve,
                                                  .duration = duration,
                                                  .destroyOnFinish = destroyOnFinish});
}

int RepeatIndex(int target, int count) {
    if (count <= 0) {
        return 0;
    }
    // In C++ the remainder takes the sign of the target: -1 % 5 is -1, which becomes 4.
    const int remainder = target % count;
    return remainder < 0 ? remainder + count : remainder;
}

std::string FormatNumber(int number) {
    // The padding keeps 1050 at 1.05K instead of 1.5K. Negative numbers take the first branch and
    // are printed in full.
    return number < 1000 ? fmt::format("{}", number)
                         : fmt::format("{}.{:02}K", number / 1000, number % 1000 / 10);
}

int Saturate(int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(number, Limits::min(), Limits::max()));
}

}  // namespace rebloom
