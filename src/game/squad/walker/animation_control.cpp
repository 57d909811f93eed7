/*
 * Feeds a controller's motion to an animator once per frame. Awake looks up the controller and,
 * unless one was set, an animator below the object; OnEnable and OnDisable join and leave the
 * landing event. Each Update takes a velocity, splits it along the body's up axis and smooths the
 * horizontal part only, while landings arrive separately through the event and fire a trigger.
 */
#include "game/squad/walker/animation_control.h"

#include "engine/animation/animator.h"
#include "game/squad/walker/controller.h"

namespace rebloom {
namespace {

const AnimationId verticalSpeed = "VerticalSpeed";
const AnimationId horizontalSpeed = "HorizontalSpeed";
const AnimationId forwardSpeed = "ForwardSpeed";
const AnimationId strafeSpeed = "StrafeSpeed";
const AnimationId isGrounded = "IsGrounded";
const AnimationId isStrafing = "IsStrafing";
const AnimationId onLand = "OnLand";

constexpr float smallestNoticedMove = 0.01f;

}  // namespace

REGISTER_COMPONENT(AnimationControl);

void AnimationControl::SetAnimator(Animator* newAnimator) {
    animator = newAnimator;
}

void AnimationControl::Awake() {
    controller = GetComponent<Controller>();
    if (!animator) {
        animator = Object().FindFirst<Animator>();
    }
}

void AnimationControl::OnEnable() {
    // Starting from the present position keeps a move made while disabled from counting as motion
    // in the first frame.
    lastFramePosition = Position();
    if (controller) {
        controller->OnLand.Add(this, &AnimationControl::OnLand);
    }
}

void AnimationControl::OnDisable() {
    if (controller) {
        controller->OnLand.Remove(this);
    }
}

void AnimationControl::Update() {
    if (!controller || !animator) {
        return;
    }
    const Vec3 up = Object().Up();
    const Vec3 velocity = TrackVelocity();
    // The blend share is the factor times the frame time: at 40 and a frame of 0.01 s, the
    // smoothed value goes 40% of the way.
    oldMovementVelocity =
        Lerp(oldMovementVelocity, ProjectOnPlane(velocity, up), smoothingFactor * GetTime().delta);

    animator->SetFloat(verticalSpeed, Dot(velocity, up));
    animator->SetFloat(horizontalSpeed, Length(oldMovementVelocity));
    if (useStrafeAnimations) {
        animator->SetFloat(forwardSpeed, Dot(oldMovementVelocity, animator->Object().Forward()));
        animator->SetFloat(strafeSpeed, Dot(oldMovementVelocity, animator->Object().Right()));
    }
    animator->SetBool(isGrounded, controller->IsGrounded());
    animator->SetBool(isStrafing, useStrafeAnimations);
}

/// A body that is pushed or carried moves its legs too.
Vec3 AnimationControl::TrackVelocity() {
    const Vec3 velocity = controller->GetVelocity();
    const Vec3 moved = Position() - lastFramePosition;
    lastFramePosition = Position();
    return Length(moved) > std::max(Length(velocity), smallestNoticedMove) ? Normalized(moved)
                                                                           : velocity;
}

void AnimationControl::OnLand(Vec3 velocity) {
    // Falling is negative along up: with a threshold of 5, a landing at -6 fires the trigger and
    // one at -4 does not.
    if (animator && Dot(velocity, Object().Up()) <= -landVelocityThreshold) {
        animator->SetTrigger(onLand);
    }
}

}  // namespace rebloom
