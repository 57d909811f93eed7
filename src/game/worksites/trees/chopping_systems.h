#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom {
class Character;
class Tree;
}  // namespace rebloom

/// The characters' side of woodcutting.
namespace rebloom::systems {

class Outline;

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
    void Init(World& world, Game& game) override;
    void Run(World& world, Game& game) override;
    Tree* FindOutlinedTree(World& world, const Character& player) const;

    Ref<Outline> outline;
};

}  // namespace rebloom::systems
