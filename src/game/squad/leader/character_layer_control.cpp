/*
 * Moves a character between layers, remembering the last one so that repeated requests cost
 * nothing.
 */
#include "game/squad/leader/character_layer_control.h"

#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/game_layers.h"
#include "game/squad/leader/leader_components.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_help_cloud.h"

namespace rebloom {

REGISTER_COMPONENT(CharacterLayerControl);

void CharacterLayerControl::Init(Character& owner) {
    Register(owner, components::CharacterLayerControl{this});
}

void CharacterLayerControl::SetDefaultLayer(Layer layer) {
    defaultLayer = layer;
    ForceUpdateLayer();
}

void CharacterLayerControl::ForceUpdateLayer() {
    // Forgetting the layer gets the request past its early return, so parts added since are moved
    // too.
    currentLayer.reset();
    Request(defaultLayer);
}

void CharacterLayerControl::Request(Layer targetLayer) {
    if (currentLayer == targetLayer) {
        return;
    }
    currentLayer = targetLayer;
    SetLayer(Object(), targetLayer, true);
    // Comes after the character's own move, which could otherwise put the cloud on the character's
    // layer.
    if (character->resident && character->resident->helpCloud) {
        SetLayer(character->resident->helpCloud->Object(), GetGame().layers->worldSpaceUiLayer,
                 true);
    }
}

}  // namespace rebloom
