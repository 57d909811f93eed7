#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Sends each follower to the leader's kind of work: a tree of its own, its nearest ruins piece, or
/// its place around the building site. Shows a health bar over each tree that is being chopped.
class CharacterAutoCameUp_Pathfinding final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Sends each idle rescuer to the nearest trapped resident in its reach.
class CharacterAutoCameUpToResidentForRescue_Pathfinding final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
