#pragma once

#include <span>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_id.h"

namespace rebloom {

/// A clip as one state plays it.
struct Motion {
    struct Channel {
        const Track* track;
        size_t property;  // among the controller's
    };

    /// The value of the state's blend parameter at which this clip plays alone.
    float at = 0.0f;
    const AnimationClip* clip = nullptr;

    FIELDS(at, clip)

    /// The clip's tracks that the layer's mask lets through.
    std::vector<Channel> channels;
};

/// What a layer can be doing: one clip, or several blended in step by a parameter.
struct AnimatorState {
    /// The two neighbouring motions that play, and how much of the second shows.
    struct Mix {
        const Motion& first;
        const Motion& second;
        float share;
    };

    const AnimationClip* clip = nullptr;
    std::string blendBy;
    std::vector<Motion> blend;
    /// A parameter that multiplies the pace.
    std::string speedBy;
    /// Begins at a random phase, so that a crowd does not move as one.
    bool startsAnywhere = false;

    FIELDS(clip, blendBy, blend, speedBy, startsAnywhere)

    // Derived by the controller.
    AnimationId id;
    std::vector<Motion> motions;
    std::optional<size_t> blendParameter;
    std::optional<size_t> speedParameter;

    Mix MixFor(std::span<const float> parameters) const;
    /// Runs of the state in a second.
    float PaceFor(std::span<const float> parameters) const;
};

}  // namespace rebloom
