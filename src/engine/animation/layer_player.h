#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace rebloom {

class AnimatorController;
class Random;
struct AnimationEvent;
struct AnimatorLayer;
struct AnimatorState;
struct AnimatorTransition;

/// Where one animator stands in one layer of its controller. Times are normalised: they count runs
/// of the state.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorController& controller, const AnimatorLayer& layer, Random& looks);

    float weight = 0.0f;

    bool IsShowing() const { return weight > 0.0f; }
    const AnimatorLayer& Layer() const { return *layer; }
    const AnimatorState* State() const { return current.state; }

    /// Starts the state with no fade.
    void Enter(const AnimatorState& state);
    /// The same at a given time, which the next `Advance` leaves as it is.
    void Seek(const AnimatorState& state, float time);
    /// Lets time pass, appends the events passed, and takes a transition that is due.
    void Advance(float seconds, std::span<float> parameters,
                 std::vector<const AnimationEvent*>& events) {
        if (current.state) {
            PlayOn(seconds, parameters, events);
        }
    }
    /// Leans `pose`, which comes in equal to `beneath`, toward this layer's by its weight.
    void BlendInto(std::span<Vec4> pose, std::span<const Vec4> beneath,
                   std::span<const float> parameters) const;

private:
    struct Playhead {
        const AnimatorState* state = nullptr;
        float time = 0.0f;
    };

    void PlayOn(float seconds, std::span<float> parameters,
                std::vector<const AnimationEvent*>& events);
    void CollectEvents(std::span<const float> parameters,
                       std::vector<const AnimationEvent*>& events) const;
    bool IsDue(const AnimatorTransition& transition, std::span<const float> parameters) const;
    void Take(const AnimatorTransition& transition, std::span<float> parameters);

    const AnimatorController* controller;
    const AnimatorLayer* layer;
    Random* looks;
    Playhead current;
    Playhead leaving;
    float fadeLength = 0.0f;
    float fadeLeft = 0.0f;
    float eventsHeardUntil = 0.0f;
    bool isHeld = false;
};

}  // namespace rebloom
