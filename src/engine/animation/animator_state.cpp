/*
 * Finds the two motions on either side of the blend parameter's value, and derives the state's
 * pace from that same pair and share.
 */
#include "engine/animation/animator_state.h"

namespace rebloom {

AnimatorState::Mix AnimatorState::MixFor(std::span<const float> parameters) const {
    const float value = blendParameter ? parameters[*blendParameter] : 0.0f;
    // This needs `motions` sorted by `at`. With motions at 0, 1 and 3, a value of 2 gives 1 and 3
    // at share 0.5; beyond either end both references name the end motion.
    const auto next = std::ranges::upper_bound(motions, value, {}, &Motion::at);
    const Motion& first = next == motions.begin() ? *next : *std::prev(next);
    const Motion& second = next == motions.end() ? first : *next;
    return {first, second, InverseLerp(first.at, second.at, value)};
}

float AnimatorState::PaceFor(std::span<const float> parameters) const {
    const auto [first, second, share] = MixFor(parameters);
    // Rates are blended, not lengths: clips of 1 and 2 seconds at share 0.5 give 0.75 runs a
    // second.
    const float pace = Lerp(1.0f / first.clip->length, 1.0f / second.clip->length, share);
    return speedParameter ? pace * parameters[*speedParameter] : pace;
}

}  // namespace rebloom
