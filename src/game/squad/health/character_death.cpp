/*
 * Switches a character between alive and dead, and blends the fall over its other animation.
 * Killing and restoring only flip the flag and tell the parts concerned; the update then moves the
 * layer weight toward 1 or 0 frame by frame.
 */
#include "game/squad/health/character_death.h"

#include "engine/animation/animator.h"
#include "game/core/game.h"
#include "game/flow/win/game_player_death.h"
#include "game/squad/health/character_health.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/squad/health/health_components.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterDeath);

void CharacterDeath::Init(Character& owner) {
    Register(owner, components::CharacterDeath{this});
}

void CharacterDeath::Kill() {
    if (isDead) {
        return;
    }
    // Set before the player's death is announced, so a second kill from in there returns at once.
    isDead = true;
    PlayDeathAnimation();
    if (character->player) {
        GetGame().playerDeath->OnPlayerDead();
    }
}

void CharacterDeath::PlayDeathAnimation() {
    // Rewinds the timer too, since the component may remain from an earlier death.
    GetWorld().Ensure<components::CharacterDeathAnimation>(character->entityId).timer = 0.0f;
}

void CharacterDeath::Restore() {
    if (!isDead) {
        return;
    }
    isDead = false;
    if (character->player) {
        GetGame().playerDeath->OnPlayerRestore();
    }
    if (character->health) {
        character->health->RestoreHealth();
    }
    // Without the reset, time spent on harmful ground before death would count toward the next
    // tick.
    if (character->receiveAreaDamage) {
        character->receiveAreaDamage->clock.Reset();
    }
}

void CharacterDeath::Update() {
    if (character) {
        const float step = deathAnimationLayerWeightSpeed * GetTime().delta;
        currentLayerWeight = MoveTowards(currentLayerWeight, isDead ? 1.0f : 0.0f, step);
        character->mainAnimator->SetLayerWeight(deathAnimationLayerIndex, currentLayerWeight);
    }
}

}  // namespace rebloom
