#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// A part that travels between two points and spins, each while its switch is on.
class Saw : public Component {
public:
    Ref<Transform> sawTr;
    Vec3 localPositonA{0.0f};
    Vec3 localPositonB{0.0f};
    /// A repeating curve makes it go back and forth.
    Curve movingCurve;
    float movingSpeed = 1.0f;
    bool move = false;
    Vec3 originalRotation{0.0f};
    Vec3 rotateAxis{0.0f};
    float rotateSpeed = 1.0f;
    bool rotate = false;

    FIELDS(sawTr, localPositonA, localPositonB, movingCurve, movingSpeed, move, originalRotation,
           rotateAxis, rotateSpeed, rotate)

    float movingTimer = 0.0f;
    float rotateTimer = 0.0f;

private:
    void Update() override;
};

}  // namespace rebloom
