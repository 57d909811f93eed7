#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Hands the joystick to the player's character, unless it is swinging or dead.
class PlayerMovementInput : public GameSystem {
public:
    void Run(World& world, Game& game) override;
};

/// Walks every character by its own input, and so stops all but the player. Later systems of the
/// frame override that.
class CharacterCalculateDefaultMovementVelocity : public GameSystem {
public:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
