#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace rebloom {
class ParticleSystem;
}

namespace rebloom::components {

/// The speed perk's trail on a character.
struct CharacterHasSpeedBoostEffect {
    Ref<ParticleSystem> effect;
};

/// The building-speed perk's trail on a token.
struct HasSpeedBoostEffect {
    Ref<ParticleSystem> effect;
};

/// A blast that is still growing, on an entity of its own.
struct DynamitePerkExplosionWave {
    Vec3 position{0.0f};  // where it went off; pieces fly away from here
    float range = 0.0f;
    float speed = 0.0f;
    float timer = 0.0f;  // it has its full range at 1
};

}  // namespace rebloom::components
