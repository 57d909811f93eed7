/*
 * Sums the healing of the areas under a character and borrows one pooled particle effect to show
 * it. The held effect marks whether one is playing, so both calls can be repeated every frame.
 */
#include "game/squad/health/character_receive_area_healing.h"

#include "engine/particles/particle_system.h"
#include "game/core/game.h"
#include "game/squad/health/health_components.h"
#include "game/ui/effects/effects.h"
#include "game/ui/effects/particle_systems_pool.h"
#include "game/worksites/scenery/texture_area.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterReceiveAreaHealing);

void CharacterReceiveAreaHealing::Init(Character& owner) {
    Register(owner, components::CharacterReceiveAreaHealing{this});
}

void CharacterReceiveAreaHealing::ClearAreas() {
    currentHealingAreasCount = 0;
    totalHealing = 0;
}

void CharacterReceiveAreaHealing::AddArea(const TextureAreaHealing& area) {
    // A negative value is left out as well, so the total can't fall.
    if (area.healing > 0) {
        ++currentHealingAreasCount;
        totalHealing += area.healing;
    }
}

void CharacterReceiveAreaHealing::PlayEffect() {
    if (effect) {
        return;
    }
    const ParticleSystemsPool& effects = *GetGame().effects->healingPool;
    healingEffectIndex = effects.GetFirstFreeIndex();
    // When the pool has none free the effect stays null, and the next call tries again.
    if (healingEffectIndex >= 0) {
        effect = effects.pool[healingEffectIndex];
        effect->Object().SetLocalScale(effects.defaultScale);
        effect->Play();
    }
}

void CharacterReceiveAreaHealing::StopEffect() {
    if (effect) {
        effect->Stop();
    }
    // Dropping the reference lets a later call pick a fresh entry.
    effect = nullptr;
    healingEffectIndex = -1;
}

}  // namespace rebloom
