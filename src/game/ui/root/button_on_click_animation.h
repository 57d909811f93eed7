#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Bounces pressed buttons, also while the game is paused.
class ButtonOnClickAnimation final : public SceneSystem {
public:
    /// The button's vertical scale over 0..1.
    Curve animationCurve = Curve::Constant(1.0f);
    float speed = 1.0f;  // bounces per second

    FIELDS(animationCurve, speed)

private:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
