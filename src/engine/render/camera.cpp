/*
 * Answers how the scene is seen, either as a full view for drawing or as a cached sight for
 * carrying points to and from the screen. The camera is listed in the stage while it is enabled,
 * and the first one listed is the main one.
 */
#include "engine/render/camera.h"

#include "engine/render/stage.h"
#include "engine/window/input.h"

namespace rebloom {

REGISTER_COMPONENT(Camera);

Camera* Camera::Main(const Scene& scene) {
    return scene.Get<Stage>().cameras.First();
}

View Camera::GetView() const {
    return {Position(), Object().Rotation(), Lens{fieldOfView, nearClip, farClip},
            GetScene().Get<Input>().ScreenSize()};
}

Sight Camera::GetSight() const {
    const Vec2 screenSize = GetScene().Get<Input>().ScreenSize();
    // A move clears the cache through OnMoved, but nothing reports a new screen size or field of
    // view, so both are compared on each call.
    if (sight && sight->ScreenSize() == screenSize && sightFieldOfView == fieldOfView) {
        return *sight;
    }
    const Sight now{Position(), Object().Rotation(), fieldOfView, screenSize};
    if (IsRunning()) {  // it has woken, and so hears of its moves
        sight = now;
        sightFieldOfView = fieldOfView;
    }
    return now;
}

void Camera::Check(Problems& problems) const {
    problems.Require(fieldOfView > 0.0f && fieldOfView < 180.0f, "fieldOfView",
                     "must lie between 0 and 180");
    problems.Require(nearClip > 0.0f && nearClip < farClip, "nearClip",
                     "must lie between 0 and farClip");
}

void Camera::Awake() {
    WatchMoves();
}

void Camera::OnEnable() {
    GetScene().Get<Stage>().cameras.Add(*this);
}

void Camera::OnDisable() {
    GetScene().Get<Stage>().cameras.Remove(*this);
}

}  // namespace rebloom
