#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;

/// What the player's fall, and the return from it, mean to the rest of the game.
class GamePlayerDeath : public Component {
public:
    /// The sun turns toward this colour while the player is dead.
    Color sunColor;
    float lightingChangeSpeed = 1.0f;  // per second

    FIELDS(sunColor, lightingChangeSpeed)

    Ref<Game> game;
    bool isPlayerDead = false;
    float lightingInfluence = 0.0f;

    void OnPlayerDead();
    /// Puts the player and the squad at the level's respawn marker.
    void OnPlayerRestore();
    /// Ends the death without a respawn, for a player who is being unloaded.
    void Clear();

private:
    void Update() override;
};

}  // namespace rebloom
