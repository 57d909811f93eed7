/*
 * Places the camera behind a followed point. UpdateTransform works in a fixed order: turn, follow,
 * pull in before obstacles, zoom, move. The updateMode decides which engine callback calls it. The
 * distance goal comes through targetDistance, a cell that may belong to another object, and the
 * angles come from x and y. Awake sets the starting state, and Init supplies the game and the
 * system that the leans need.
 */
#include "game/ui/camera/camera_controller.h"

#include <utility>

#include "engine/physics/physics.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/segments/location_segment.h"
#include "game/ui/camera/camera_systems.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/upgrades/upgrades_view.h"

namespace rebloom {
namespace {

/// One step of a critically damped spring that settles in about `smoothTime`.
float SmoothDamp(float value, float goal, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division finite when smoothTime is zero. A smoothTime of 0.1 gives a
    // frequency of 20.
    const float frequency = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float drift = (velocity + frequency * (value - goal)) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    return goal + (value - goal + drift) * decay;
}

// Null while there is no initialized location, which leaves the followed point without this lean.
const LocationSegment* UnlockingSegment(const Game& game) {
    const Location* location = game.locations ? game.locations->loadedLocation.Get() : nullptr;
    return location && location->isInitialized ? location->FindHidingSegment() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(CameraController);

void CameraController::Init(Game& root) {
    game = root;
    construction = root.ecs->Get<systems::CameraLookAtConstructingBuilding>();
}

void CameraController::SetAngles(Quat rotation) {
    const Vec3 angles = EulerAngles(rotation);
    SetAngles(angles.y, angles.x);
}

void CameraController::SetAngles(float yaw, float pitch) {
    x = yaw;
    y = pitch;
}

float CameraController::ClampAngle(float angle, float min, float max) {
    constexpr float fullTurn = 360.0f;
    // One turn at most is taken off. With limits of -80 and 80, 370 becomes 10, but 730 becomes
    // 370 and is clamped to 80.
    const float excess = std::abs(angle) > fullTurn ? std::copysign(fullTurn, angle) : 0.0f;
    return std::clamp(angle - excess, min, max);
}

void CameraController::SetCameraSettings(const CameraSettings& settings) {
    targetDistance->value = settings.distance;
    SetAngles(settings.x, settings.y);
}

void CameraController::UpdateTransform(float deltaTime) {
    const Quat rotation = UpdateRotation();
    Object().SetRotation(rotation);
    if (!target) {
        return;
    }

    const Vec3 followed = FollowPoint();
    // With a followSpeed of 10 and a step of 0.02 seconds, the point covers a fifth of the
    // remaining way.
    smoothPosition =
        smoothFollow ? Lerp(smoothPosition, followed, followSpeed * deltaTime) : followed;
    // The ray starts at the point looked at and runs backward, so a distance along it is a camera
    // position.
    const Ray lineOfSight{smoothPosition + rotation * offset, rotation * -axis::forward};
    if (blocking && blockingLayers != LayerMask::All()) {
        // This has to come before the zoom, since it may lower the cell that DistanceGoal reads.
        PullInBeforeObstacles(lineOfSight);
    }
    currentDistance = Lerp(currentDistance, DistanceGoal(), zoomSpeed * deltaTime);
    Object().SetPosition(lineOfSight.At(currentDistance));
}

void CameraController::Awake() {
    // The search length for obstacles is fixed here and does not follow later changes of the cell.
    currentDistance = distanceTarget = ownDistance.value;
    smoothPosition = Position();
    lastUp = rotationSpace ? rotationSpace->Up() : axis::up;
}

void CameraController::Update() {
    if (updateMode == UpdateMode::Update) {
        UpdateTransform();
    }
}

void CameraController::FixedUpdate() {
    if (updateMode == UpdateMode::FixedUpdate) {
        UpdateTransform(Time::step);
    } else if (updateMode == UpdateMode::FixedLateUpdate) {
        // Physics steps are only added up here. LateUpdate spends them in one move, so three steps
        // between two frames move the camera once, by the time of all three.
        fixedDeltaTime += Time::step;
    }
}

void CameraController::LateUpdate() {
    // The yaw is copied in every mode, so a camera placed in Update uses the yaw of the frame
    // before.
    CopyYaw();
    if (updateMode == UpdateMode::LateUpdate) {
        UpdateTransform();
    } else if (fixedDeltaTime > 0.0f) {
        UpdateTransform(std::exchange(fixedDeltaTime, 0.0f));
    }
}

void CameraController::CopyYaw() {
    if (target && copyYawFromTarget) {
        const float goal = target->LocalEulerAngles().y + copyYawOffset;
        x = YawSmooth ? LerpAngle(x, goal, GetTime().unscaledDelta * YawSmoothSpeed) : goal;
    }
}

Quat CameraController::UpdateRotation() {
    // The pitch in y turns about the x axis and the yaw in x about the y axis, hence the swapped
    // order.
    const Quat rotation = Euler({y, x, 0.0f});
    if (!rotationSpace) {
        return rotation;
    }
    // Adds just the turn made since the last call, so lastUp must be renewed afterwards or the
    // same turn would be added again.
    spaceTilt = FromToRotation(lastUp, rotationSpace->Up()) * spaceTilt;
    lastUp = rotationSpace->Up();
    return spaceTilt * rotation;
}

Vec3 CameraController::FollowPoint() const {
    Vec3 point = game ? Lean(target->Position()) : target->Position();
    // The clamp follows the leans, so they cannot draw the point below the limit either.
    if (clampHeightPos) {
        point.y = std::max(point.y, clampHeightPosValue);
    }
    return point;
}

Vec3 CameraController::Lean(Vec3 point) const {
    point = game->ui->upgradesView->Lean(point);
    if (const LocationSegment* segment = UnlockingSegment(*game)) {
        point = Lerp(point, segment->CameraFocus(), segment->cameraPositionInfluence);
    }
    // Starts from the point already moved toward the segment, so the two leans combine. An
    // influence of 0 leaves the point where it is.
    if (const Transform* building = construction->lastConstructingBuildingTr.Get()) {
        point = Lerp(point, building->Position() + construction->offset,
                     construction->cameraPositionInfluence);
    }
    return point;
}

/// Lowers the shared cell, which therefore stays low until its owner writes it again.
void CameraController::PullInBeforeObstacles(Ray lineOfSight) {
    // The cast is shortened by the radius, so that the front of the sphere ends at distanceTarget.
    const auto hit = GetScene().Get<Physics>().SphereCast(
        lineOfSight, blockingRadius, distanceTarget - blockingRadius, blockingLayers);
    if (hit) {
        // A hit at 6 with a radius of 1 and an offset of 0.5 gives 6.5.
        const float clear = hit->distance + blockingRadius * (1.0f - blockedOffset);
        blockedDistance = SmoothDamp(blockedDistance, clear, blockedDistanceVelocity,
                                     blockingSmoothTime, GetTime().delta);
    } else {
        blockedDistance = distanceTarget;
    }
    targetDistance->value = std::min(targetDistance->value, blockedDistance);
}

float CameraController::DistanceGoal() const {
    const float distance = overrideTargetDistance ? overridedTargetDistance : targetDistance->value;
    // The extra distance fades with the lean: an addDistance of 10 at half influence adds 5, even
    // to an overridden distance.
    return construction
               ? distance + construction->addDistance * construction->cameraPositionInfluence
               : distance;
}

}  // namespace rebloom
