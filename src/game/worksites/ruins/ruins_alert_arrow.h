#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Bobs over a heap that the squad has begun and then left.
class RuinsAlertArrow : public Component {
public:
    Ref<Transform> modelParent;
    Curve animationCurve;
    float animationAmplitude = 0.5f;
    float animationSpeed = 3.0f;
    float radius = 4.0f;  // whoever is this near is still at the heap

    FIELDS(modelParent, animationCurve, animationAmplitude, animationSpeed, radius)

private:
    void OnEnable() override { animationTimer = 0.0f; }
    void Update() override;

    float animationTimer = 0.0f;
};

}  // namespace rebloom
