#pragma once

#include "game/squad/characters/character_ability.h"
#include "game/squad/health/area_clock.h"

namespace rebloom {

class ParticleSystem;
class TextureAreaHealing;

/// Knows which healing ground a character stands on in this frame, and shows it at work.
class CharacterReceiveAreaHealing : public CharacterAbility {
public:
    int currentHealingAreasCount = 0;
    int totalHealing = 0;  // of one tick
    AreaClock clock;
    /// The playing entry of the healing effect pool, or -1.
    int healingEffectIndex = -1;

    void Init(Character& owner);
    void ClearAreas();
    /// Passes over an area that heals nothing.
    void AddArea(const TextureAreaHealing& area);

    /// Does nothing while the effect plays, or when the pool has none to spare.
    void PlayEffect();
    /// Gives the effect back to the pool.
    void StopEffect();

private:
    void OnDestroy() override { StopEffect(); }

    Ref<ParticleSystem> effect;
};

}  // namespace rebloom
