/*
 * Gives a character its hammer and, in Deactivate, takes back the ability, any running build
 * animation and the tool. Init must come before the other calls except CopyTo, since they work
 * through the character it stores.
 */
#include "game/squad/characters/character_builder_ability.h"
#include "engine/animation/animator.h"

#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_skin.h"
#include "game/squad/characters/characters.h"
#include "game/worksites/construction/construction_components.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterBuilderAbility);

void CharacterBuilderAbility::Init(Character& owner) {
    Register(owner, components::CharacterBuilderAbility{this});
}

// The layer is reset only if a build animation was running. The woodminer ability uses layer 4 by
// default too, so an unconditional reset could blank a chop in progress.
void CharacterBuilderAbility::Deactivate() {
    Unregister<components::CharacterBuilderAbility>();
    if (Unregister<components::CharacterBuilderAnimation>()) {
        character->mainAnimator->SetLayerWeight(animationLayer, 0.0f);
    }
    if (tool) {
        tool->SetActive(false);
    }
}

// The target keeps its own activationDistance and lookDistance.
void CharacterBuilderAbility::CopyTo(CharacterBuilderAbility& target) const {
    target.toolIdleTransformData = toolIdleTransformData;
    target.toolActionTransformData = toolActionTransformData;
    target.animationStateName = animationStateName;
    target.animationLayer = animationLayer;
    target.animationLayerFadeOutSpeed = animationLayerFadeOutSpeed;
}

void CharacterBuilderAbility::CreateTool(const CharacterSkin& skin) {
    tool = GetScene().Instantiate(character->characters->builderToolPrefab,
                                  &skin.builderToolParent->Object());
    tool->SetActive(false);
}

}  // namespace rebloom
