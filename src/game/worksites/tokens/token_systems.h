#pragma once

#include "game/core/ecs/game_system.h"
#include "game/worksites/flight_arc.h"
#include "game/worksites/tokens/tokens_components.h"

namespace rebloom::systems {

/// Bounces reward tokens out, lets them rest, flies them in and credits them.
class ExtractedResourceAnimation final : public SceneSystem {
public:
    // Each token lingers a little longer than its rest, so that they leave one by one.
    float delayMin = 0.1f;
    float delayMax = 0.25f;
    FlightArc arc;

    FIELDS(delayMin, delayMax, arc)

private:
    using Animation = components::ExtractedResourceAnimation;

    void Run(World& world, Game& game) override;
    void Stay(const ExtractedResource& token, Animation& animation) const;
    /// True once the token has arrived.
    bool Fly(const ExtractedResource& token, const Animation& animation, Game& game) const;
};

/// Flies payment tokens into buildings, from wherever the player is by now.
class ExtractedResourceFlyToBuildingAnimation final : public SceneSystem {
public:
    float duration = 0.25f;
    FlightArc arc;

    FIELDS(duration, arc)

private:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
