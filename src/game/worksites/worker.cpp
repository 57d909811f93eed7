/*
 * Stateless helpers that test whether a character may work, switch the tools in hand and drive a
 * work pose on one animation layer. Missing abilities, tools and animators are skipped, so callers
 * need not check for them.
 */
#include "game/worksites/worker.h"

#include "engine/animation/animator.h"
#include "game/squad/characters/axe.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/leader/steering.h"

namespace rebloom {

bool IsFreeToWork(const Character& character) {
    return !character.IsDead() && !(character.player && IsPlayerSteering(character.GetGame()));
}

void TakeUp(Character& character, Tool tool) {
    if (character.woodminerAbility && character.woodminerAbility->axe) {
        // Hands match neither comparison, so choosing them hides both tools.
        character.woodminerAbility->axe->Object().SetActive(tool == Tool::axe);
    }
    if (character.builderAbility && character.builderAbility->tool) {
        character.builderAbility->tool->SetActive(tool == Tool::hammer);
    }
}

void ShowWorkPose(Character& character, std::string_view state, int layer, float weight,
                  float normalizedTime) {
    if (character.mainAnimator) {
        character.mainAnimator->SetLayerWeight(layer, weight);
        character.mainAnimator->Play(state, layer, normalizedTime);
    }
}

void EndWorkPose(Character& character, int layer) {
    if (character.mainAnimator) {
        // Without this the layer would keep the weight that ShowWorkPose last gave it.
        character.mainAnimator->SetLayerWeight(layer, 0.0f);
    }
}

}  // namespace rebloom
