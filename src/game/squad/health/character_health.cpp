/*
 * Ties a character's health limit to the current level of the health upgrade.
 */
#include "game/squad/health/character_health.h"

#include "game/core/game.h"
#include "game/core/upgrades/upgrade.h"
#include "game/core/upgrades/upgrades.h"
#include "game/squad/health/health_components.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterHealth);

void CharacterHealth::Init(Character& owner) {
    Register(owner, components::CharacterHealth{this});
    // Has to precede the restore, which copies the maximum; otherwise the character would start
    // with 0 health.
    UpdateMaxHealth();
    RestoreHealth();
}

void CharacterHealth::UpdateMaxHealth() {
    maxHealth = GetGame().upgrades->healthUpgrade->CurrentLevelWithSkinUpgrade().IValue();
}

}  // namespace rebloom
