#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_id.h"
#include "engine/animation/layer_player.h"
#include "engine/scene/component.h"
#include "engine/scene/work_list.h"

namespace rebloom {

/// Poses the objects under it from a controller's clips, once a frame on scaled time, between the
/// routines and `LateUpdate`. The clips' events run operations on its own object. An unknown state,
/// layer or parameter does nothing; an unknown state is also warned of, once.
class Animator : public Component {
public:
    /// Fixed from the animator's first use.
    const AnimatorController* controller = nullptr;

    FIELDS(controller)

    /// Starts the state with no fade, unless it is playing already.
    void Play(AnimationId state, int layer = 0);
    /// Shows the state at this time in this frame (0 is its start, 1 its end) and plays on from
    /// there. Called in every frame it scrubs the state, and events passed on the way are raised.
    void Play(AnimationId state, int layer, float normalizedTime);
    bool IsPlaying(AnimationId state, int layer = 0);

    /// Clamped to 0..1. The first layer starts at 1, the others at 0.
    void SetLayerWeight(int layer, float weight);

    void SetFloat(AnimationId name, float value);
    float GetFloat(AnimationId name);
    void SetBool(AnimationId name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(AnimationId name) { return GetFloat(name) != 0.0f; }
    /// Stays set until a transition uses it up.
    void SetTrigger(AnimationId name) { SetBool(name, true); }

    /// Lets time pass, poses and raises events. The engine calls it; 0 shows a pose at once.
    void Advance(float seconds);

    void Check(Problems& problems) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Sets up on first use; false while there is no controller.
    bool Bind();
    LayerPlayer* FindLayer(int layer);
    float* FindParameter(AnimationId name);
    const AnimatorState* FindStateOrWarn(AnimationId state, int layer);
    void ApplyPose();

    std::vector<LayerPlayer> layers;
    std::vector<float> parameters;
    std::vector<AnimatedProperty> properties;
    std::vector<Vec4> restPose;
    std::vector<Vec4> pose;
    std::vector<Vec4> poseBeneath;
    std::vector<const AnimationEvent*> dueEvents;
    std::vector<AnimationId> unknownStates;
    bool isBound = false;
    bool isAtRest = false;  // every property was last set to its rest value
};

/// The service that advances every running animator.
class Animation {
public:
    void Update(float seconds);

private:
    friend class Animator;

    WorkList<Animator> animators;
};

}  // namespace rebloom
