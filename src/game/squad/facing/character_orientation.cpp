#include "game/squad/facing/character_orientation.h"

namespace rebloom {

float CharacterOrientation::TurnStep(float angle, float seconds) const {
    const float pace = InverseLerp(0.0f, fallOffAngle, std::abs(angle));
    return MoveTowards(0.0f, angle, pace * turnSpeed * seconds);
}

}  // namespace rebloom
