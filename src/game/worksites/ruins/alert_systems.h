#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Shows the arrows over each heap that the squad has begun and then left.
class RuinsAlertArrows final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
