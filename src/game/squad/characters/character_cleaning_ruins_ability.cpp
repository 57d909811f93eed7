/*
 * Registers a character for cleaning ruins and undoes that on Deactivate, including a swing that
 * is under way. A second Deactivate finds neither record, so it changes nothing and logs nothing.
 */
#include "game/squad/characters/character_cleaning_ruins_ability.h"

#include "engine/animation/animator.h"
#include "game/squad/characters/character_components.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterCleaningRuinsAbility);

void CharacterCleaningRuinsAbility::Init(Character& owner) {
    Register(owner, components::CharacterCleaningRuinsAbility{this});
}

void CharacterCleaningRuinsAbility::Deactivate() {
    using Swing = components::CharacterCleaningRuinsAnimation;
    // The swing must be read before its record is removed, because the piece to release is known
    // only from there. Once thrown, the piece is no longer this character's to give back.
    if (const Swing* swing = GetWorld().Find<Swing>(character->entityId)) {
        if (!swing->wasThrow && swing->ruinsPiece) {
            swing->ruinsPiece->Release();
        }
        Unregister<Swing>();
        character->mainAnimator->SetLayerWeight(cleaningAnimationsLayer, 0.0f);
    }
    if (Unregister<components::CharacterCleaningRuinsAbility>()) {
        LogInfo("{}: cleaning ruins ability was deactivated.", Object().name);
    }
}

void CharacterCleaningRuinsAbility::CopyTo(CharacterCleaningRuinsAbility& target) const {
    target.cleaningAnimationsLayer = cleaningAnimationsLayer;
    target.cleaningSpeed = cleaningSpeed;
}

}  // namespace rebloom
