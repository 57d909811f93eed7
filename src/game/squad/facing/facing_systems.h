#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

// These write where each character wants to face. They run in this order, and the later one wins.

class CharacterTurnsTowardControllerVelocity final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// For followers who wait for the player, or stand around their leader.
class CharacterFollowerTurnsTowardPlayer final : public GameSystem {
    void Run(World& world, Game& game) override;
};

class CharacterTurnsTowardNearestRuinsPiece final : public SceneSystem {
public:
    float distance = 2.0f;

    FIELDS(distance)

private:
    void Run(World& world, Game& game) override;
};

class CharacterTurnsTowardNearestBuilding final : public GameSystem {
    void Run(World& world, Game& game) override;
};

class CharacterTurnsTowardNearestTree final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Turns each model toward its wanted direction. Without one it keeps its facing.
class CharacterOrientation final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
