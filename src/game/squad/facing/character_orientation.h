#pragma once

#include <optional>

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

    struct Bearing {
        float angle;    // from the way the model faces to `wanted`, about the vertical
        float heading;  // of `forward`
    };
    /// For a model whose forward is `forward`. A model that has settled asks the same again and
    /// again, so the last answer is kept.
    Bearing BearingOf(Vec3 forward, Vec3 wanted);

    /// The last question to `BearingOf`, and its answer.
    struct KeptBearing {
        Vec3 forward;
        Vec3 wanted;
        bool invert;
        Bearing bearing;
    };
    std::optional<KeptBearing> kept;
};

}  // namespace rebloom
