#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

/// Lets a character fall, and get up again.
class CharacterDeath : public CharacterAbility {
public:
    std::string deathAnimationName;
    int deathAnimationLayerIndex = 0;
    float deathAnimationLayerWeightSpeed = 1.0f;  // per second
    float deathAnimationSpeed = 1.0f;             // falls per second

    FIELDS(deathAnimationName, deathAnimationLayerIndex, deathAnimationLayerWeightSpeed,
           deathAnimationSpeed)

    bool isDead = false;

    void Init(Character& owner);
    /// Does nothing to the dead.
    void Kill();
    /// Brings a dead character back at full health; the player at the respawn marker.
    void Restore();

private:
    void Update() override;
    void PlayDeathAnimation();

    float currentLayerWeight = 0.0f;
};

}  // namespace rebloom
