#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Grows each blast around the player, felling trees and blowing pieces off their heaps.
class DynamitePerkExplosionWave final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Trails particles behind the player and the squad while the speed perk is applied.
class CharacterSpeedBoostEffect final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Does the same for the tokens that pay a building while the building-speed perk is applied.
class ExtractedResourceSpeedBoostEffect final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
