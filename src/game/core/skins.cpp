#include "game/core/skins.h"

#include "game/squad/characters/character_skin.h"

namespace rebloom {

REGISTER_COMPONENT(Skins);

void Skins::Init(Game&) {
    LogInfo("Skins.Init()");
}

}  // namespace rebloom
