#pragma once

#include "game/squad/characters/character_ability.h"
#include "game/squad/health/area_clock.h"
#include "game/worksites/scenery/area_probe.h"

namespace rebloom {

class TextureAreaDamage;

/// Knows which harmful ground a character stands on in this frame.
class CharacterReceiveAreaDamage : public CharacterAbility {
public:
    struct DamageAreaInfo {
        int id = 0;  // of the damage type
        int damage = 0;
    };

    bool freezeResistance = false;
    bool infectionResistance = false;

    FIELDS(freezeResistance, infectionResistance)

    int currentDamageAreasCount = 0;
    AreaClock clock;

    void Init(Character& owner);
    void ClearAreas() { currentDamageAreasCount = 0; }
    /// Whether the area would hurt: it has a kind of damage and some, and the character doesn't
    /// resist that kind.
    bool IsHurtBy(const TextureAreaDamage& area) const;
    /// Passes over an area that doesn't hurt.
    void AddArea(const TextureAreaDamage& area);
    bool HasArea(int damageTypeId) const;
    /// The damage of one tick.
    int TotalDamage() const;

    std::span<const DamageAreaInfo> Areas() const {
        return std::span(currentDamageAreas).first(currentDamageAreasCount);
    }

private:
    std::array<DamageAreaInfo, AreaProbe::mostHits> currentDamageAreas;
};

}  // namespace rebloom
