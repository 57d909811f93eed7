#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Pops an object's scale once.
class UIBump : public Component {
public:
    Ref<Transform> target;
    float speed = 5.0f;  // pops per second
    Curve curve;

    FIELDS(target, speed, curve)

    /// Starts from the beginning, also in the middle of a pop.
    void Bump() { bumpTimer = 0.0f; }

private:
    void Update() override;

    std::optional<float> bumpTimer;
};

}  // namespace rebloom
