#pragma once

#include "engine/scene/component.h"
#include "game/core/camera_settings.h"

namespace rebloom {

class Game;

namespace systems {
class CameraLookAtConstructingBuilding;
}

enum class CameraUpdateMode { Update, FixedUpdate, LateUpdate, FixedLateUpdate };
ENUM_NAMES(CameraUpdateMode, Update, FixedUpdate, LateUpdate, FixedLateUpdate)

/// The camera's rig. It keeps a distance and two angles from its target, and leans toward the
/// places where something happens. It runs on unscaled time.
class CameraController : public Component {
public:
    using UpdateMode = CameraUpdateMode;

    Ref<Transform> target;
    /// Tilts the camera along with this object's up vector.
    Ref<Transform> rotationSpace;
    UpdateMode updateMode = UpdateMode::LateUpdate;
    bool smoothFollow = false;
    /// From the target to the point looked at, in the camera's own axes.
    Vec3 offset{0.0f, 1.5f, 0.5f};
    float followSpeed = 10.0f;
    /// The followed point never sinks below `clampHeightPosValue`.
    bool clampHeightPos = false;
    float clampHeightPosValue = 0.0f;

    bool copyYawFromTarget = false;
    float copyYawOffset = 0.0f;
    bool YawSmooth = false;
    float YawSmoothSpeed = 0.0f;

    /// The cell that `targetDistance` points at until it is given another.
    FloatValue ownDistance;
    float zoomSpeed = 10.0f;
    bool overrideTargetDistance = false;
    float overridedTargetDistance = 0.0f;

    /// Pulls in before an obstacle. A mask of all layers turns that off.
    bool blocking = false;
    LayerMask blockingLayers;
    float blockingRadius = 1.0f;
    float blockingSmoothTime = 0.1f;
    /// The share of the radius that is kept off the obstacle.
    float blockedOffset = 0.5f;

    float x = 0.0f;  // yaw
    float y = 0.0f;  // pitch

    FIELDS(target, rotationSpace, updateMode, smoothFollow, offset, followSpeed, clampHeightPos,
           clampHeightPosValue, copyYawFromTarget, copyYawOffset, YawSmooth, YawSmoothSpeed,
           Keyed("targetDistance", ownDistance), zoomSpeed, overrideTargetDistance,
           overridedTargetDistance, blocking, blockingLayers, blockingRadius, blockingSmoothTime,
           blockedOffset, x, y)

    /// The distance cell in use; never null.
    FloatValue* targetDistance = &ownDistance;
    float currentDistance = 0.0f;

    /// The leans apply from now on.
    void Init(Game& game);

    void SetAngles(Quat rotation);
    void SetAngles(float yaw, float pitch);
    /// Takes a full turn off an angle that is beyond one, and then clamps it.
    static float ClampAngle(float angle, float min, float max);
    /// The distance goes into the cell in use.
    void SetCameraSettings(const CameraSettings& settings);

    void UpdateTransform() { UpdateTransform(GetTime().unscaledDelta); }
    void UpdateTransform(float deltaTime);

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void CopyYaw();
    Quat UpdateRotation();
    Vec3 FollowPoint() const;
    Vec3 Lean(Vec3 point) const;
    void PullInBeforeObstacles(Ray lineOfSight);
    float DistanceGoal() const;

    Ref<Game> game;
    Ref<systems::CameraLookAtConstructingBuilding> construction;
    Vec3 smoothPosition;
    /// How far obstacles are looked for.
    float distanceTarget = 0.0f;
    float blockedDistance = 10.0f;
    float blockedDistanceVelocity = 0.0f;
    Quat spaceTilt{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 lastUp = axis::up;
    /// The physics steps' time since the camera was last placed after them.
    float fixedDeltaTime = 0.0f;
};

}  // namespace rebloom
