/*
 * Registers the damage assets and the component, whose check demands that its fields are set.
 */
#include "game/core/game_damage.h"

#include "engine/scene/required_fields.h"

namespace rebloom {

REGISTER_ASSET(DamageType);
REGISTER_ASSET(DamageTypesList);
void GameDamage::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

REGISTER_COMPONENT(GameDamage);

}  // namespace rebloom
