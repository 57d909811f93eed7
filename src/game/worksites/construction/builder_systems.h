#pragma once

#include "game/core/ecs/game_system.h"

/// The characters' side of construction.
namespace rebloom::systems {

class BuildingCharactersNearbyReset final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Finds each builder the nearest building, and counts the builder in if it stands there.
class CharacterNearestBuildingDetection final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Makes the builders hammer at a building that is being paid.
class CharacterBuilderAnimation final : public SceneSystem {
public:
    Curve loopCurve;  // from the time spent hammering to the place in the clip

    FIELDS(loopCurve)

private:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
