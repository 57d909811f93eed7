#include "game/squad/characters/axe.h"

namespace rebloom {

REGISTER_COMPONENT(Axe);

}  // namespace rebloom
