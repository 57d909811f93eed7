#include "game/core/game_light.h"

#include "engine/render/light.h"

namespace rebloom {

REGISTER_COMPONENT(GameLight);

}  // namespace rebloom
