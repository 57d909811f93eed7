#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Character;

/// A character's footsteps: one for each stretch walked, or on the cue of its animation.
class CharacterStepSound : public Component {
public:
    bool animationBased = false;
    float stepDistance = 0.2f;

    FIELDS(animationBased, stepDistance)

    void Init(Character& owner);
    void PlayFootStepSound();

private:
    void Update() override;

    Ref<Character> character;
    Vec3 lastStepPosition{};
};

/// Stands beside a character model's animator and answers its events.
class CharacterAnimatorEvents : public Component {
public:
    Ref<Character> character;  // none until a character takes the model on

    void FootStep();
    void Strike();
};

}  // namespace rebloom
