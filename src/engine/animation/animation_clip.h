#pragma once

#include <map>
#include <string>

#include "engine/animation/track.h"
#include "engine/content/asset.h"

namespace rebloom {

/// Runs an operation on the animator's object when the clip passes the phase `at`.
struct AnimationEvent {
    float at = 0.0f;
    std::string operation;

    FIELDS(at, operation)
};

/// Keyed motion of bones and of components' fields (see docs/animation.md).
class AnimationClip : public Asset {
public:
    float length = 1.0f;  // seconds
    bool loop = false;
    /// By the property that each one drives: "Head.turn", "Caption.ComicText.progress".
    std::map<std::string, Track> tracks;
    std::vector<AnimationEvent> events;

    FIELDS(length, loop, tracks, events)

    /// The phase 0..1 at a normalised time, which counts whole runs of the clip.
    float PhaseAt(float time) const { return loop ? Repeat(time, 1.0f) : Clamp01(time); }
    /// Whether playing from one normalised time on to a later one passes the event.
    bool Passes(const AnimationEvent& event, float from, float to) const;

private:
    void Prepare(Problems& problems) override;
};

}  // namespace rebloom
