#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// A resident who arrives without a leader waits for one, facing the player.
class SetAnimationOnPathfinding : public GameSystem {
public:
    void Run(World& world, Game& game) override;
};

/// A character that was sent away leaves the simulation on arrival, and shrinks to nothing.
class DestroyCharacterOnPathfinding : public GameSystem {
public:
    void Run(World& world, Game& game) override;
};

/// Ends the events that last for one run of the update group.
class RemoveOneFrameComponents : public GameSystem {
public:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
