#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Tags whoever stands on a new plot, and makes the plot solid once nobody does.
class BuildingCellLeaveArea final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Walks the player straight off a new plot, whatever the stick says, and holds it there.
class CharacterLeaveBuildingCellArea final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// The same for those who follow paths.
class CharacterLeaveBuildingCellArea_Pathfinding final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Finds each builder the nearest plot that waits for construction.
class NearestBuildingCellDetection final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Starts construction on a plot that a builder stands at.
class CharacterTouchBuildingCell final : public SceneSystem {
public:
    bool disable = false;

    FIELDS(disable)

private:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
