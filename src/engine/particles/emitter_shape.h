#pragma once

#include "engine/base/random.h"
#include "engine/data/fields.h"

namespace rebloom {

/// All but the sphere lie flat. `Ring` and `Frame` are the rims of `Disc` and of a flat `Box`.
enum class EmitterKind { Sphere, Disc, Ring, Box, Frame };
ENUM_NAMES(EmitterKind, Sphere, Disc, Ring, Box, Frame)

/// Where particles are born and which way they set off, in their object's space.
struct EmitterShape {
    struct Birth {
        Vec3 position;
        Vec3 direction;
    };

    EmitterKind kind = EmitterKind::Sphere;
    /// From side to side. Zero is a point.
    Vec3 scale{0.0f};
    Vec3 position{0.0f};
    /// The least and the greatest angle from straight up at which particles leave, leaning away
    /// from the centre: 90 is level, 180 is down.
    Vec2 tilt{0.0f};

    FIELDS(kind, scale, position, tilt)

    Birth Pick(Random& random) const;
};

}  // namespace rebloom
