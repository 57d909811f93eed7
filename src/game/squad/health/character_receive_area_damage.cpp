/*
 * Collects the harmful areas under a character and sums their damage. The list is refilled after
 * each clearing, and resistances are applied on entry, so whatever is in it counts in full.
 */
#include "game/squad/health/character_receive_area_damage.h"

#include "game/core/game.h"
#include "game/core/game_damage.h"
#include "game/squad/health/health_components.h"
#include "game/worksites/scenery/texture_area.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterReceiveAreaDamage);

void CharacterReceiveAreaDamage::Init(Character& owner) {
    Register(owner, components::CharacterReceiveAreaDamage{this});
}

bool CharacterReceiveAreaDamage::IsHurtBy(const TextureAreaDamage& area) const {
    const DamageTypesList& types = *GetGame().damage->damageTypes;
    // Reads the area's damage type unchecked, so the null test below has to stay ahead of both
    // calls.
    const auto is = [&](const DamageType* type) { return type && type->id == area.damageType->id; };
    return area.damageType && area.damage > 0 && !(freezeResistance && is(types.freezeDamage)) &&
           !(infectionResistance && is(types.infectionDamage));
}

void CharacterReceiveAreaDamage::AddArea(const TextureAreaDamage& area) {
    // Once the array is full, further areas are dropped.
    if (IsHurtBy(area) && currentDamageAreasCount < std::ssize(currentDamageAreas)) {
        currentDamageAreas[currentDamageAreasCount++] = {area.damageType->id, area.damage};
    }
}

bool CharacterReceiveAreaDamage::HasArea(int damageTypeId) const {
    return std::ranges::count(Areas(), damageTypeId, &DamageAreaInfo::id) > 0;
}

int CharacterReceiveAreaDamage::TotalDamage() const {
    int total = 0;
    for (const DamageAreaInfo& area : Areas()) {
        // Areas of the same type add up: two of 3 damage make a tick of 6.
        total += area.damage;
    }
    return total;
}

}  // namespace rebloom
