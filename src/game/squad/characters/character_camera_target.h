#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

/// The point that the camera follows. It stays ahead of the character in the last steered
/// direction.
class CharacterCameraTarget : public CharacterAbility {
public:
    Ref<Transform> cameraTarget;
    float forwardDistance = 0.0f;
    float speed = 0.0f;  // share of the remaining way per second

    FIELDS(cameraTarget, forwardDistance, speed)

    /// Frees the point from the body; it is still destroyed with this ability.
    void Init(Character& owner);

private:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace rebloom
