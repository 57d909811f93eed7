#pragma once

#include "game/core/ecs/game_system.h"
#include "game/worksites/flight_arc.h"

namespace rebloom {
class RuinsPiece;
class RuinsPieceFallingAbility;
}  // namespace rebloom

/// The pieces' side of cleaning: sinking, bouncing away, and flying to the player.
namespace rebloom::systems {

/// Sinks stacked pieces as their supports go, and sends them after a support that was blown away.
class RuinsPieceFalling final : public SceneSystem {
public:
    float fallSpeed = 4.0f;

    FIELDS(fallSpeed)

private:
    void Run(World& world, Game& game) override;
};

/// Bounces thrown pieces away. Where one lands it is cleared, and the last one clears its ruins.
class RuinsPieceCleaningAnimation final : public SceneSystem {
public:
    float distanceMin = 5.0f;
    float distanceMax = 7.0f;
    float spinSpeedMin = 500.0f;  // degrees per second
    float spinSpeedMax = 1000.0f;
    float bouncePowerMin = 1.5f;
    float bouncePowerMax = 2.5f;
    Curve bounceHeightCurve;
    Curve scaleCurve;
    float bounceSoundMoment = 0.5f;
    float speed = 1.0f;  // bounces per second

    FIELDS(distanceMin, distanceMax, spinSpeedMin, spinSpeedMax, bouncePowerMin, bouncePowerMax,
           bounceHeightCurve, scaleCurve, bounceSoundMoment, speed)

    /// Takes the piece out of its heap and starts its bounce along a level unit vector.
    void Throw(World& world, RuinsPiece& piece, Vec3 direction) const;

private:
    void Run(World& world, Game& game) override;
};

/// Flies cleared pieces to the player, who is paid for each as it arrives.
class RuinsPieceFlyAnimation final : public SceneSystem {
public:
    float delay = 1.0f;
    float speed = 1.0f;  // flights per second
    FlightArc arc;

    FIELDS(delay, speed, arc)

private:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
