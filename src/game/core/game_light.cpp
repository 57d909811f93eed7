/*
 * Registers the component that refers to the sun and checks that it is set.
 */
#include "game/core/game_light.h"

#include "engine/render/light.h"
#include "engine/scene/required_fields.h"

namespace rebloom {

void GameLight::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

REGISTER_COMPONENT(GameLight);

}  // namespace rebloom
