#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom {
class GameConfig;
}

namespace rebloom::systems {

/// Requests for an outline last one frame.
class ClearAllOutlines : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Outlines the next piece of work, the more strongly the nearer the player is.
class Outline : public SceneSystem {
public:
    float minDistance = 1.5f;  // opaque within it
    float maxDistance = 4.5f;  // invisible beyond it
    float fadeSpeed = 1.0f;    // opacity per second

    FIELDS(minDistance, maxDistance, fadeSpeed)

private:
    void Run(World& world, Game& game) override;

    /// False, having stopped, at a request whose object is gone: the frame's outlines then rest.
    bool AddRequested(World& world, const Game& game) const;
    void FadeOutUnwanted(World& world, const GameConfig& config) const;
    void FadeByDistance(World& world, const Game& game) const;
    float FadeStep() const { return fadeSpeed * GetTime().delta; }
};

}  // namespace rebloom::systems
