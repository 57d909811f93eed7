#pragma once

#include "game/squad/characters/character_ability.h"

namespace rebloom {

/// Keeps a character on the layer that decides whom it bumps into.
class CharacterLayerControl : public CharacterAbility {
public:
    Layer defaultLayer;

    FIELDS(defaultLayer)

    void Init(Character& owner);
    /// Changes the default layer, and moves the character there at once.
    void SetDefaultLayer(Layer layer);
    /// Puts the character on its default layer, with whatever it has gained since the last change.
    void ForceUpdateLayer();
    /// Moves the character to the layer, unless it is on it.
    void Request(Layer targetLayer);

private:
    std::optional<Layer> currentLayer;
};

}  // namespace rebloom
