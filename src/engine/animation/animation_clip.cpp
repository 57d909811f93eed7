/*
 * Checks clips once loaded and tells which events a stretch of playback passes.
 */
#include "engine/animation/animation_clip.h"

namespace rebloom {

REGISTER_ASSET(AnimationClip);

bool AnimationClip::Passes(const AnimationEvent& event, float from, float to) const {
    // The tests below leave out `from`, so an event at the very start needs its own case.
    if (event.at == 0.0f && from == 0.0f) {
        return to > from;
    }
    // Looping from 0.9 to 1.3 passes an event at 0.25: floor(1.05) = 1 is above floor(0.65) = 0.
    return loop ? std::floor(to - event.at) > std::floor(from - event.at)
                : from < event.at && event.at <= to;
}

void AnimationClip::Prepare(Problems& problems) {
    problems.Require(length > 0.0f, "length", "must be above 0");
    for (const AnimationEvent& event : events) {
        problems.Require(event.at == Clamp01(event.at), "events", "a phase must lie in 0..1");
    }
    for (auto& [property, track] : tracks) {
        track.FitCurves(loop);
    }
}

}  // namespace rebloom
