#pragma once

#include "engine/data/fields.h"

namespace rebloom {

/// Where a character's model wants to face, and how it turns there.
struct CharacterOrientation {
    float turnSpeed = 500.0f;  // degrees per second
    /// The turn slows down over these last degrees. At 0 the model never turns.
    float fallOffAngle = 90.0f;
    /// Faces where it walks, and not where it is carried.
    bool ignoreControllerMomentum = false;
    /// Turns its back to the direction.
    bool invert = false;

    FIELDS(turnSpeed, fallOffAngle, ignoreControllerMomentum, invert)

    /// Rewritten every frame; the last system to write it wins.
    Vec3 direction{0.0f};

    /// The degrees to turn in `seconds` when the direction is `angle` away. Never overshoots.
    float TurnStep(float angle, float seconds) const;
};

}  // namespace rebloom
