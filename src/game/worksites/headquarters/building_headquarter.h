#pragma once

#include "engine/scene/component.h"
#include "game/core/ecs/game_system.h"

namespace rebloom {

class Building;

/// Marks the building from which the player buys upgrades.
class BuildingHeadquarter : public Component {
public:
    Ref<Building> building;
    bool isTouched = false;  // the player stands at the finished building

    void Init(Building& owner);
};

namespace systems {

class CharacterTouchBuildingHeadquarter final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace systems
}  // namespace rebloom
