#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Finds each leader's nearest follower that nobody leads and nobody has to pay for.
class CharacterLeaderNearestFreeCharacterDetection final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Finds each leader's nearest resident group that is on offer.
class CharacterLeaderNearestFreeCharactersGroupDetection final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Takes a free follower into the squad when the player stops beside it.
class UnitsJoining final : public SceneSystem {
public:
    float joinDistance = 1.0f;
    bool disable = false;

    FIELDS(joinDistance, disable)

private:
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
