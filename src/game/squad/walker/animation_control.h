#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Animator;
class Controller;

/// Feeds the motion of the controller on its object to the model's animator.
class AnimationControl : public Component {
public:
    /// The first one under its object, unless told.
    Ref<Animator> animator;
    bool useStrafeAnimations = false;
    /// A slower landing plays no animation.
    float landVelocityThreshold = 5.0f;
    float smoothingFactor = 40.0f;

    FIELDS(animator, useStrafeAnimations, landVelocityThreshold, smoothingFactor)

    void SetAnimator(Animator* newAnimator);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vec3 TrackVelocity();
    void OnLand(Vec3 velocity);

    Ref<Controller> controller;
    Vec3 oldMovementVelocity;
    Vec3 lastFramePosition;
};

}  // namespace rebloom
