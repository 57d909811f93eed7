#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Shows the arrow whose wait is over, bobs it, and moves the trail on when the squad reaches it.
class TutorialArrow final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Stretches the dotted line, level, from the player to the arrow that is shown.
class PathFromPlayerToTutorialArrow final : public SceneSystem {
public:
    Vec3 offset{0.0f};  // from the player to the line's start

    FIELDS(offset)

private:
    void Run(World& world, Game& game) override;
};

/// Places every indicator, once the camera has moved.
class OffScreenIndicators final : public SceneSystem {
public:
    /// The share of the screen along whose edge the indicators wait.
    float screenBoundOffset = 0.95f;

    FIELDS(screenBoundOffset)

    void Check(Problems& problems) const override;

private:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
