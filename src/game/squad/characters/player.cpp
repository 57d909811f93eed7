/*
 * Puts marker records on the entities of the player and the map walker, by which they can be told
 * from other characters.
 */
#include "game/squad/characters/player.h"

#include "game/squad/characters/character_components.h"

namespace rebloom {

REGISTER_COMPONENT(Player);
REGISTER_COMPONENT(MapCharacter);

void Player::Init(Character& owner) {
    Register(owner, components::Player{this});
}

void MapCharacter::Init(Character& owner) {
    Register(owner, components::MapCharacter{this});
}

}  // namespace rebloom
