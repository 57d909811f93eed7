/*
 * Moves a detached point towards a spot ahead of the character each update, and destroys that
 * point along with the component.
 */
#include "game/squad/characters/character_camera_target.h"

#include "game/core/game.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterCameraTarget);

void CharacterCameraTarget::Init(Character& owner) {
    character = owner;
    // Left under the body, the point would be carried along with it and lose its own smoothed
    // motion.
    cameraTarget->Object().SetParent(nullptr);
}

void CharacterCameraTarget::Update() {
    if (!character) {
        return;
    }
    const Vec2 lastSteered = GetGame().ui->joystick->lastJoystickValue;
    const Vec3 ahead = Normalized(character->advancedWalkerController->InputDirection(lastSteered));
    const Vec3 goal = Position() + ahead * forwardDistance;
    // With speed 2 and a frame of 0.02 s, the point covers 0.04 of the remaining way.
    cameraTarget->SetPosition(Lerp(cameraTarget->Position(), goal, GetTime().delta * speed));
}

void CharacterCameraTarget::OnDestroy() {
    // Before Init the point has not been detached, so it is left alone here.
    if (character && cameraTarget) {
        cameraTarget->Object().Destroy();
    }
}

}  // namespace rebloom
