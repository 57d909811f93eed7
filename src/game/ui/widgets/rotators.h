#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Swings an object to and fro.
class UIRotationPulsation : public Component {
public:
    Ref<Transform> target;
    Vec3 axis{0.0f, 0.0f, 1.0f};
    Curve animationCurve;
    float amplitude = 0.0f;  // degrees
    float speed = 1.0f;

    FIELDS(target, axis, animationCurve, amplitude, speed)

private:
    void Update() override;

    float timer = 0.0f;
};

/// Spins an object about z.
class UIAutoRotate : public Component {
public:
    Ref<Transform> target;
    float speed = 1.0f;  // turns per second
    bool returnToZeroOnDisable = false;

    FIELDS(target, speed, returnToZeroOnDisable)

private:
    void OnEnable() override { Rewind(); }
    void Update() override;
    void OnDisable() override { Rewind(); }

    void Rewind();

    float timer = 0.0f;
};

}  // namespace rebloom
