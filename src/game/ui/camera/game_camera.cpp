/*
 * Sets up the rig: both distance cells start from its own distance, and it then uses
 * distanceStatic until it is pointed elsewhere.
 */
#include "game/ui/camera/game_camera.h"

#include "engine/render/camera.h"
#include "game/ui/camera/camera_controller.h"

namespace rebloom {

REGISTER_COMPONENT(GameCamera);

void GameCamera::Init(Game& game) {
    LogInfo("GameCamera.Init()");
    distanceStatic = distanceBySquadSize = cameraController->ownDistance;
    // The rig keeps a pointer into this component, which must therefore outlive its use.
    cameraController->targetDistance = &distanceStatic;
    cameraController->Init(game);
}

void GameCamera::Check(Problems& problems) const {
    problems.Require(mainCamera != nullptr, "mainCamera", "is needed");
    problems.Require(cameraController != nullptr, "cameraController", "is needed");
}

}  // namespace rebloom
