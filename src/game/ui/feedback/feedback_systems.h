#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Tints the level's widgets while the player is dead.
class OverrideColors : public SceneSystem {
public:
    enum class OverrideType { Override = 0, Multiply = 1 };

    OverrideType overrideType = OverrideType::Override;
    Color color;
    float speed = 2.0f;  // share of the tint per second
    Curve curve = Curve::Linear();

    FIELDS(overrideType, color, speed, curve)

private:
    void Run(World& world, Game& game) override;

    float t = 0.0f;
};

ENUM_NAMES(OverrideColors::OverrideType, Override, Multiply)

/// Keeps the healing particles on the characters that they heal.
class HealingEffectPosition : public SceneSystem {
public:
    Vec3 offset{0.0f};

    FIELDS(offset)

private:
    void Run(World& world, Game& game) override;
};

/// Scales objects along a curve, and destroys what is to go at the end.
class SimpleScaleAnimation : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
