#pragma once

#include "game/core/ecs/game_system.h"

/// The buildings' side of construction.
namespace rebloom::systems {

/// Pays buildings from the wallet, tick by tick, while builders stand at them.
class BuildingConstructing final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Raises dust around a building that is being paid.
class BuildingConstructingEffects final : public SceneSystem {
public:
    float tickRate = 0.25f;  // seconds between puffs

    FIELDS(tickRate)

private:
    void Run(World& world, Game& game) override;
};

/// Bounces a building that has just been finished.
class BuildingConstructingFinishedAnimation final : public SceneSystem {
public:
    Curve animationCurve;  // its height
    float speed = 3.0f;

    FIELDS(animationCurve, speed)

private:
    void Run(World& world, Game& game) override;
};

/// Plays a reward's tokens one at a time, its kinds in turn. The first of each kind carries all.
class BuildingRewardAnimation final : public SceneSystem {
public:
    int objectsCount = 10;
    float interval = 0.1f;

    FIELDS(objectsCount, interval)

private:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
