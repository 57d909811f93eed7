/*
 * Turns the ground under characters into damage and healing, and plays the fall of the dead.
 * Detection refills each receiver's areas, and the damage and healing systems read them, so they
 * work on what the latest detection found. Each receiver's clock holds both the wait before the
 * first tick and the gap between ticks. A tick that empties the health kills the character, which
 * starts the timer that the last system here advances.
 */
#include "game/squad/health/health_systems.h"

#include "engine/animation/animator.h"
#include "game/core/game.h"
#include "game/flow/win/win.h"
#include "game/squad/health/character_death.h"
#include "game/squad/health/character_health.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/squad/health/character_receive_area_healing.h"
#include "game/squad/health/health_components.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/effects/vibro.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/upgrades/upgrades_view.h"
#include "game/worksites/scenery/area_probe.h"
#include "game/worksites/scenery/texture_area.h"

namespace rebloom::systems {
namespace {

/// Hands the receiver the `effect` of each ground area under its character that has one.
void DetectAreas(auto& receiver, auto TextureArea::*effect, const Game& game) {
    AreaProbe probe;
    // Without clearing first, the areas of earlier frames would pile up and count again.
    receiver.ClearAreas();
    for (const AreaProbe::Hit& hit : probe.AreasUnder(game, receiver.Position())) {
        if (hit.area->*effect) {
            receiver.AddArea(*(hit.area->*effect));
        }
    }
}

/// The ground does nothing to a player who isn't playing.
bool AreAreasAtWork(const Game& game) {
    // Either open view or a win state that doesn't allow it stops both damage and healing.
    return game.win->allow && !game.ui->shopView->isShown && !game.ui->upgradesView->isShown;
}

// Uses the character's health and death unchecked; the damage system's filter asks for both
// components.
void Hurt(const Character& character, int damage, Game& game) {
    int& health = character.health->currentHealth;
    // Read before the subtraction, so the killing blow is still heard and felt, while later ticks
    // at 0 health are silent.
    const bool hadHealth = health > 0;
    health = std::max(health - damage, 0);
    // Damage of 5 on 3 health stops at 0. Later ticks get here again, but killing the dead does
    // nothing.
    if (health == 0) {
        character.death->Kill();
    }
    if (hadHealth && character.player) {
        game.gameAudio->playerDamage->Play();
        game.vibro->PlayerDamage();
    }
}

}  // namespace

REGISTER_COMPONENT(systems::CharacterReceiveAreaDamageSystem);
REGISTER_COMPONENT(systems::CharacterReceiveAreaHealingSystem);

void CharacterDamageAreaDetection::Run(World& world, Game& game) {
    for (auto [entity, receiver] : world.Filter<components::CharacterReceiveAreaDamage>()) {
        DetectAreas(*receiver.value, &TextureArea::textureAreaDamage, game);
    }
}

void CharacterHealingAreaDetection::Run(World& world, Game& game) {
    for (auto [entity, record, health] :
         world.Filter<components::CharacterReceiveAreaHealing, components::CharacterHealth>()) {
        CharacterReceiveAreaHealing& receiver = *record.value;
        DetectAreas(receiver, &TextureArea::textureAreaHealing, game);
        // The effect follows missing health and ground alone, so it already plays during the delay
        // before the first tick.
        const bool isHurt = health.value->currentHealth < health.value->maxHealth;
        if (isHurt && receiver.currentHealingAreasCount > 0) {
            receiver.PlayEffect();
        } else {
            receiver.StopEffect();
        }
    }
}

void CharacterReceiveAreaDamageSystem::Run(World& world, Game& game) {
    for (auto [entity, record] :
         world.Filter<components::CharacterReceiveAreaDamage>()
             .With<components::CharacterHealth, components::CharacterDeath>()) {
        CharacterReceiveAreaDamage& receiver = *record.value;
        // One frame off the ground, or with a view open, starts the whole delay again.
        if (receiver.currentDamageAreasCount == 0 || !AreAreasAtWork(game)) {
            // Both limits must be exceeded, not just met. With the defaults and frames of 0.5
            // seconds, the delay is passed at 5.5 and the first tick comes at 6.5.
            receiver.clock.Reset();
        } else if (receiver.clock.Advance(GetTime().delta, delayBeforeStartDamage,
                                          damageInterval)) {
            Hurt(*receiver.character, receiver.TotalDamage(), game);
        }
    }
}

void CharacterReceiveAreaHealingSystem::Run(World& world, Game& game) {
    for (auto [entity, record, healthRecord] :
         world.Filter<components::CharacterReceiveAreaHealing, components::CharacterHealth>()) {
        CharacterReceiveAreaHealing& receiver = *record.value;
        CharacterHealth& health = *healthRecord.value;
        if (receiver.currentHealingAreasCount == 0 || !AreAreasAtWork(game)) {
            receiver.clock.Reset();
        } else if (receiver.clock.Advance(GetTime().delta, delayBeforeStartHealing,
                                          healingInterval)) {
            // Healing of 3 on 9 out of 10 gives 10, not 12.
            health.currentHealth =
                std::min(health.currentHealth + receiver.totalHealing, health.maxHealth);
        }
    }
}

void CharacterDeathAnimation::Run(World& world, Game& game) {
    for (auto [entity, record, fall] :
         world.Filter<components::CharacterDeath, components::CharacterDeathAnimation>()) {
        const CharacterDeath& death = *record.value;
        // The timer runs from 0 to 1: a speed of 2 ends the fall in half a second. Playing at 1
        // each frame then holds the last pose.
        fall.timer = std::min(fall.timer + death.deathAnimationSpeed * game.GetTime().delta, 1.0f);
        death.character->mainAnimator->Play(death.deathAnimationName,
                                            death.deathAnimationLayerIndex, fall.timer);
    }
}

}  // namespace rebloom::systems
