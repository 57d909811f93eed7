#pragma once

#include "game/core/ecs/game_system.h"

/// The characters' side of woodcutting.
namespace rebloom::systems {

class CharacterNearestTreeDetection final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Lets a woodminer who stands at a tree start a swing.
class CharacterStartAttackTreeAnimation final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Plays the swing, and hits whichever tree is in reach at its moment.
class CharacterAttackTreeAnimation final : public SceneSystem {
public:
    Curve layerWeightCurve;

    FIELDS(layerWeightCurve)

private:
    void Run(World& world, Game& game) override;
};

/// Shows the player's bar over the tree that the player is about to chop.
class PlayerTreeHealthBar final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
