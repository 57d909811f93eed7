/*
 * Measures how far a model has to turn and how much of that one frame allows, keeping the last
 * bearing until an input changes.
 */
#include "game/squad/facing/character_orientation.h"

namespace rebloom {

float CharacterOrientation::TurnStep(float angle, float seconds) const {
    // With the default settings, 45 degrees away gives half pace, 250 degrees per second.
    const float pace = InverseLerp(0.0f, fallOffAngle, std::abs(angle));
    return MoveTowards(0.0f, angle, pace * turnSpeed * seconds);
}

CharacterOrientation::Bearing CharacterOrientation::BearingOf(Vec3 forward, Vec3 wanted) {
    const bool isKept = kept && IsSameBits(kept->forward, forward) &&
                        IsSameBits(kept->wanted, wanted) && kept->invert == invert;
    if (!isKept) {
        const Vec3 facing = invert ? -forward : forward;
        // Only the angle is inverted: the heading stays the model's real yaw, because the step is
        // added to it.
        kept = {forward, wanted, invert, {SignedAngle(facing, wanted, axis::up), YawOf(forward)}};
    }
    return kept->bearing;
}

}  // namespace rebloom
