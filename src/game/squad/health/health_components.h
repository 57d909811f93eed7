#pragma once

#include "engine/base/ref.h"

namespace rebloom {

class CharacterDeath;
class CharacterHealth;
class CharacterReceiveAreaDamage;
class CharacterReceiveAreaHealing;

namespace components {

struct CharacterHealth {
    Ref<rebloom::CharacterHealth> value;
};

struct CharacterReceiveAreaDamage {
    Ref<rebloom::CharacterReceiveAreaDamage> value;
};

struct CharacterReceiveAreaHealing {
    Ref<rebloom::CharacterReceiveAreaHealing> value;
};

struct CharacterDeath {
    Ref<rebloom::CharacterDeath> value;
};

/// Plays the fall. It stays after a restore, when the fading layer hides the pose.
struct CharacterDeathAnimation {
    float timer = 0.0f;
};

}  // namespace components
}  // namespace rebloom
