#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Tells the player that the coins would buy an upgrade; more workers don't count.
class UpgradeInformers final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
