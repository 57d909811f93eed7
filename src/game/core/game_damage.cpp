#include "game/core/game_damage.h"

namespace rebloom {

REGISTER_ASSET(DamageType);
REGISTER_ASSET(DamageTypesList);
REGISTER_COMPONENT(GameDamage);

}  // namespace rebloom
