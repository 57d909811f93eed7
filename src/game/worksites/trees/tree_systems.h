#pragma once

#include "game/core/ecs/game_system.h"
#include "game/worksites/trees/trees_components.h"

/// The trees' side of woodcutting. None of these looks at a tree to which nothing is happening.
namespace rebloom::systems {

class ResetTreesFlags final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Applies the frame's damage, and fells the trees that it finishes.
class TreeDamage final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Shakes a tree that was hit.
class TreeDamageAnimation final : public SceneSystem {
public:
    Curve animationCurve;  // the sway, which repeats
    Curve influenceCurve;  // its dying down
    float power = 5.0f;    // degrees
    float speed = 5.0f;
    float duration = 0.5f;

    FIELDS(animationCurve, influenceCurve, power, speed, duration)

private:
    void Run(World& world, Game& game) override;
};

/// Starts the regrowth of felled trees whose time has come.
class TreeAutoRegeneration final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Grows the missing parts back one after another, in the reverse of the order in which they fell.
class TreeRegenerateAnimation final : public SceneSystem {
public:
    Curve animationCurve;   // a part's scale
    float duration = 0.3f;  // for each part
    float delayMin = 0.0f;
    float delayMax = 1.0f;

    FIELDS(animationCurve, duration, delayMin, delayMax)

private:
    using Growth = components::TreeRegenerateAnimation;

    void Run(World& world, Game& game) override;
    void GrowPart(Tree& tree, Growth& growth) const;
};

}  // namespace rebloom::systems
