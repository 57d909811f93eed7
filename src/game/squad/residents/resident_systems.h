#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Counts the leaderless residents in each group that is not yet paid for.
class ResidentGroupUpdate final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Notices when the player steps into a group that is on offer, and out again.
class PlayerTouchResidentGroup final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Frees a resident once the pieces above it are cleared, unless a rescuer has it.
class RuinsReleaseResidents final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Takes a finished building's share of residents out of the squad.
class DetachResidentsForSettlement final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Walks settlers round to their building's door, then straight in and out of sight.
class ResidentSettlement final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Keeps those who wait in a group from being pushed out of it.
class FreezeResidents final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
