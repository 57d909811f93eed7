#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

class CharacterDamageAreaDetection final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Also shows the healing effect for as long as there is something to heal.
class CharacterHealingAreaDetection final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Hurts, and at last kills, whoever stays on harmful ground.
class CharacterReceiveAreaDamageSystem final : public SceneSystem {
public:
    float delayBeforeStartDamage = 5.0f;
    float damageInterval = 1.0f;

    FIELDS(delayBeforeStartDamage, damageInterval)

private:
    void Run(World& world, Game& game) override;
};

class CharacterReceiveAreaHealingSystem final : public SceneSystem {
public:
    float delayBeforeStartHealing = 5.0f;
    float healingInterval = 1.0f;

    FIELDS(delayBeforeStartHealing, healingInterval)

private:
    void Run(World& world, Game& game) override;
};

/// Plays the fall, and holds its last pose.
class CharacterDeathAnimation final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
