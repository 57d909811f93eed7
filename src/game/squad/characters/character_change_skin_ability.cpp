/*
 * Swaps the model under skinParent and hands the new animator to the character. SetSkin stores a
 * request, and UpdateSkin carries it out, either at once or from the next Update. New tools are
 * then made by the woodminer and builder abilities, so these must have been initialised before a
 * skin is set with tools.
 */
#include "game/squad/characters/character_change_skin_ability.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/content/findings.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_skin.h"
#include "game/squad/characters/character_woodminer_ability.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterChangeSkinAbility);

void CharacterChangeSkinAbility::Init(Character& owner) {
    character = owner;
    SetSkin(initialSkin, true, true);
}

void CharacterChangeSkinAbility::SetSkin(Template<CharacterSkin> skinPrefab,
                                         bool createAxeAndHammer, bool setImmediately) {
    if (!skinPrefab) {
        return;
    }
    // A request replaces the waiting one whole, tools flag included: A with tools, then B without,
    // gives B without tools.
    isDirty = Dirty{skinPrefab, createAxeAndHammer};
    if (setImmediately) {
        UpdateSkin();
    }
}

void CharacterChangeSkinAbility::Update() {
    if (isDirty) {
        UpdateSkin();
    }
}

void CharacterChangeSkinAbility::UpdateSkin() {
    // Requires a waiting request, which both callers ensure. Clearing it here keeps Update from
    // building the model again.
    const Dirty request = *std::exchange(isDirty, std::nullopt);
    for (SceneObject* oldModel : skinParent->Object().Children()) {
        oldModel->SetActive(false);
        oldModel->Destroy();
    }
    currentSkin = GetScene().Instantiate(request.skinPrefab, &skinParent->Object());
    // The skin's Check reports a missing animator, which this line relies on.
    character->SetAnimator(*currentSkin->GetComponent<Animator>());

    if (request.createAxeAndHammer && character->woodminerAbility) {
        character->woodminerAbility->CreateAxe(*currentSkin);
    }
    if (request.createAxeAndHammer && character->builderAbility) {
        character->builderAbility->CreateTool(*currentSkin);
    }
}

void CharacterChangeSkinAbility::Check(Problems& problems) const {
    RequireSet(*this, {"skinParent"}, problems);
}

}  // namespace rebloom
