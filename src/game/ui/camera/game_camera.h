#pragma once

#include "engine/scene/component.h"
#include "game/core/camera_settings.h"

namespace rebloom {

class Camera;
class CameraController;
class Game;

/// The main camera, its rig, and the two distances that the rig can keep.
class GameCamera : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<CameraController> cameraController;

    FIELDS(mainCamera, cameraController)

    /// Used while a level is played; written in every frame.
    FloatValue distanceBySquadSize;
    /// Used on the map and during the win; written by the flows.
    FloatValue distanceStatic;

    void Init(Game& game);

private:
    void Check(Problems& problems) const override;
};

}  // namespace rebloom
