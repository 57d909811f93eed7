#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

class CharacterHealth : public CharacterAbility {
public:
    int currentHealth = 0;
    int maxHealth = 0;

    /// It starts at full health.
    void Init(Character& owner);
    /// Takes the maximum from the health upgrade, and leaves the current health as it is.
    void UpdateMaxHealth();
    void RestoreHealth() { currentHealth = maxHealth; }
};

}  // namespace rebloom
