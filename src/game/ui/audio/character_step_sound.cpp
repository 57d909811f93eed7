/*
 * Sounds footsteps from one of two places, chosen by animationBased: Update after a stretch of
 * ground, or FootStep on the animation's cue. Both end in PlayFootStepSound. The step component
 * stays silent until Init gives it a character.
 */
#include "game/ui/audio/character_step_sound.h"

#include "engine/scene/calls.h"
#include "game/core/game.h"
#include "game/squad/characters/character.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/ui/audio/game_audio.h"

namespace rebloom {

void CharacterStepSound::Init(Character& owner) {
    character = owner;
    lastStepPosition = owner.Position();
}

void CharacterStepSound::PlayFootStepSound() {
    if (character) {
        character->GetGame().gameAudio->characterStep->Play();
        LogDebug("Step");
    }
}

void CharacterStepSound::Update() {
    if (animationBased || !character) {
        return;
    }
    const auto& walker = character->advancedWalkerController;
    const Vec3 position = character->Position();
    // The distance is a straight line from the last step, not the path walked. It is not reset in
    // the air, so landing far enough away sounds a step at once.
    if (walker && walker->IsGrounded() && Distance(position, lastStepPosition) > stepDistance) {
        lastStepPosition = position;
        PlayFootStepSound();
    }
}

void CharacterAnimatorEvents::FootStep() {
    if (character && character->stepSound && character->stepSound->animationBased) {
        character->stepSound->PlayFootStepSound();
    }
}

void CharacterAnimatorEvents::Strike() {
    LogDebug("Strike");
}

REGISTER_COMPONENT(CharacterStepSound);
REGISTER_COMPONENT(CharacterAnimatorEvents);
REGISTER_OPERATION(CharacterAnimatorEvents, FootStep);
REGISTER_OPERATION(CharacterAnimatorEvents, Strike);

}  // namespace rebloom
