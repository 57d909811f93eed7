#pragma once

#include "engine/animation/animator_state.h"

namespace rebloom {

struct AnimatorTransition {
    struct Condition {
        size_t parameter = 0;
        bool wantsAbove = true;
        float threshold = 0.0f;
    };

    /// None stands for every other state of the layer.
    std::vector<std::string> from;
    std::string to;
    /// All must hold: "Flag", "!Flag", "Trigger", "Speed > 0.5", "Speed < 2".
    std::vector<std::string> when;
    /// Also waits until the state has played once.
    bool atEnd = false;
    float fade = 0.15f;  // seconds

    FIELDS(from, to, when, atEnd, fade)

    // Derived by the controller.
    std::vector<const AnimatorState*> sources;
    const AnimatorState* destination = nullptr;
    std::vector<Condition> conditions;
};

/// Plays one state at a time, over the layers before it. What its clips don't key shows through.
struct AnimatorLayer {
    std::string name;
    /// The only bones that it drives; none stands for all.
    std::vector<std::string> mask;
    /// Without one the layer shows nothing until a state is played on it.
    std::string start;
    std::map<std::string, AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    FIELDS(name, mask, start, states, transitions)

    const AnimatorState* FindState(AnimationId id) const;
};

/// The states, layers and parameters that animators share (see docs/animation.md).
class AnimatorController : public Asset {
public:
    struct Parameter {
        AnimationId id;
        float initial = 0.0f;  // bools and triggers are 0 or 1
        bool isTrigger = false;
    };

    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;
    std::vector<std::string> triggers;
    std::vector<AnimatorLayer> layers;

    FIELDS(floats, bools, triggers, layers)

    std::span<const Parameter> Parameters() const { return parameters; }
    std::optional<size_t> FindParameter(AnimationId id) const;
    /// The name of everything that any of its clips drives.
    std::span<const std::string> Properties() const { return properties; }

private:
    void Prepare(Problems& problems) override;
    void PrepareLayer(AnimatorLayer& layer, Problems& problems);
    /// False for a state that can't be played.
    bool PrepareState(AnimatorState& state, const AnimatorLayer& layer, Problems& problems);
    void PrepareTransition(AnimatorTransition& transition, const AnimatorLayer& layer,
                           Problems& problems) const;
    void ConnectTracks(Motion& motion, const AnimatorLayer& layer);
    std::optional<size_t> RequireParameter(std::string_view name, Problems& problems) const;

    std::vector<Parameter> parameters;
    std::vector<std::string> properties;
};

}  // namespace rebloom
