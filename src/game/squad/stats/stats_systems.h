#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

// These rewrite the characters' working values in every frame, so that a new upgrade level, skin or
// perk shows at once.

class CharacterSpeedUpgrade final : public SceneSystem {
public:
    float addSpeed = 0.0f;
    /// In place of the upgrade's speed, for a rescuer that is dragging.
    float rescuerSpeed = 1.0f;
    /// The pace of the legs at top speed; it is 1 otherwise.
    float characterAnimatorWalkRunBlendTreeSpeed = 2.0f;

    FIELDS(addSpeed, rescuerSpeed, characterAnimatorWalkRunBlendTreeSpeed)

private:
    void Run(World& world, Game& game) override;
};

class CharacterCleaningRuinsSpeedUpgrade final : public GameSystem {
    void Run(World& world, Game& game) override;
};

class CharacterHealthUpgrade final : public GameSystem {
    void Run(World& world, Game& game) override;
};

class CharacterPowerUpgrade final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
