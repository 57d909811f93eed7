#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Breaks off the whole squad's work while the player steers away in earnest.
class InterruptAbilities final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Sends followers after their leader. Later systems replace the target of those who have work.
class CharacterFollowsTheLeader final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Keeps characters on their layers. At a building site the squad stops bumping into itself, so
/// that everybody reaches a place.
class CharacterLayerControlSystem final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
