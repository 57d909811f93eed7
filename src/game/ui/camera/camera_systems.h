#pragma once

#include "game/core/ecs/game_system.h"

namespace rebloom::systems {

/// Backs the camera off as the squad grows, and a little further while the player steers.
class CameraDistanceBySquadSize : public SceneSystem {
public:
    /// The squad that is seen from `maxDistance`.
    int maxJoinedCharacters = 30;
    float minDistance = 40.0f;
    float maxDistance = 50.0f;
    Curve distanceBySquadSizeCurve = Curve::Linear();
    float addDistanceWhenMoving = 5.0f;
    float addDistanceWhenMovingSpeed = 0.02f;  // per frame
    Curve addDistanceWhenMovingCurve = Curve::Linear();

    FIELDS(maxJoinedCharacters, minDistance, maxDistance, distanceBySquadSizeCurve,
           addDistanceWhenMoving, addDistanceWhenMovingSpeed, addDistanceWhenMovingCurve)

    void Run(World& world, Game& game) override;

private:
    float addDistanceWhenMovingTimer = 0.0f;
};

/// Fades in the camera's lean toward a building while it is being paid, and out again after.
class CameraLookAtConstructingBuilding : public SceneSystem {
public:
    float speed = 1.0f;  // of `cameraPositionInfluence`, per second
    /// From the building to the point leaned toward.
    Vec3 offset;
    /// How much further back the camera stands at full lean.
    float addDistance = 10.0f;

    FIELDS(speed, offset, addDistance)

    float cameraPositionInfluence = 0.0f;
    Ref<Transform> lastConstructingBuildingTr;

    void Run(World& world, Game& game) override;
};

}  // namespace rebloom::systems
