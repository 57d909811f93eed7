/*
 * Turns collisions among characters, and between them and the player, off or on. Pairs with other
 * layers, such as lyingCharacterLayer, keep their setting.
 */
#include "game/core/game_layers.h"

#include "engine/physics/physics.h"

namespace rebloom {

REGISTER_COMPONENT(GameLayers);

void GameLayers::IgnoreLayerCollisionBetweenCharacters(bool ignore) {
    Physics& physics = GetScene().Get<Physics>();
    physics.IgnoreLayerCollision(playerLayer, characterLayer, ignore);
    physics.IgnoreLayerCollision(characterLayer, characterLayer, ignore);
}

}  // namespace rebloom
