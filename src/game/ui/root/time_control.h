#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Stops the game's time while a view that pauses it is shown.
class TimeControl final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
