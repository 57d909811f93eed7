#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom {

class CharacterPathfindingAbility;

namespace systems {

/// Walks each character to its pathfinding target, on a path that is found anew in every frame. It
/// carries out requested teleports, and raises the arrival event in the first frame of an arrival.
class CharacterPathfinding : public SceneSystem {
public:
    float distanceToTargetTreshold = 0.2f;

    FIELDS(distanceToTargetTreshold)

    void Run(World& world, Game& game) override;

private:
    bool IsAtTarget(const CharacterPathfindingAbility& ability, Vec3 position) const;
};

}  // namespace systems
}  // namespace rebloom
