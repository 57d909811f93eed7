#pragma once

#include "engine/base/curve.h"
#include "engine/scene/scene_object.h"

/// The ECS components that belong to no one feature.
namespace rebloom::components {

/// The body that systems move, show or hide.
struct SceneObject {
    Ref<rebloom::SceneObject> sceneObject;
};

/// Lives on an entity of its own.
struct SimpleScaleAnimation {
    Ref<Transform> target;
    Curve animationCurve;
    float duration = 0.0f;
    float timer = 0.0f;
    Ref<rebloom::SceneObject> destroyOnFinish;
};

}  // namespace rebloom::components
