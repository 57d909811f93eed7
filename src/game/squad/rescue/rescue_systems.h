#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

class CharacterRescueAbilityFindNearestResident final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Fades a pose in on its animator layer while a drag lasts, and out afterwards.
class RescuePoseSystem : public SceneSystem {
public:
    Curve layerWeightCurve = Curve::Linear();
    float layerWeightSpeed = 1.0f;  // per second

    FIELDS(layerWeightCurve, layerWeightSpeed)

protected:
    /// Moves `weight` on by a frame, and returns what the layer is to show.
    float Fade(float& weight, bool isDragging) const;
};

class CharacterBeingRescuedAnimation final : public RescuePoseSystem {
    void Run(World& world, Game& game) override;
};

class CharacterRescuerAnimation final : public RescuePoseSystem {
    void Run(World& world, Game& game) override;
};

/// Lets a rescuer take hold of a resident, to drag it out by the shortest way.
class CharacterStartRescueResident final : public SceneSystem {
public:
    float activationDistance = 1.0f;
    /// How far beyond the ruins' border the drag ends.
    float rescueDistance = 1.0f;

    FIELDS(activationDistance, rescueDistance)

private:
    void Run(World& world, Game& game) override;
};

/// Holds the resident in front of its rescuer's face.
class RescueProcess final : public SceneSystem {
public:
    float rescuedOffset = 1.0f;

    FIELDS(rescuedOffset)

private:
    void Run(World& world, Game& game) override;
};

class CharacterFollowsToRescueDestination final : public GameSystem {
    void Run(World& world, Game& game) override;
};

/// Frees the resident at the end of the drag.
class FinishRescueProcess final : public GameSystem {
    void Run(World& world, Game& game) override;
};

class CharacterRescuedTurnsTowardRescuer final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
