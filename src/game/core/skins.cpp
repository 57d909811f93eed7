/*
 * Reports a skins component whose fields are unset or whose list of resident skins is empty; Init
 * only logs.
 */
#include "game/core/skins.h"

#include "engine/scene/required_fields.h"
#include "game/squad/characters/character_skin.h"

namespace rebloom {

REGISTER_COMPONENT(Skins);

void Skins::Init(Game&) {
    LogInfo("Skins.Init()");
}

void Skins::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
    problems.Require(!residentSkins.empty(), "residentSkins", "needs entries");
}

}  // namespace rebloom
