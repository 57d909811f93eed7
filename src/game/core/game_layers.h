#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// The layers that the rules move objects between.
class GameLayers : public Component {
public:
    Layer playerLayer;
    Layer characterLayer;
    Layer lyingCharacterLayer;
    Layer worldSpaceUiLayer;
    Layer transparentCharacterLayer;
    LayerMask textureAreasLayerMask;

    FIELDS(playerLayer, characterLayer, lyingCharacterLayer, worldSpaceUiLayer,
           transparentCharacterLayer, textureAreasLayerMask)

    /// Lets characters pass through the player and through each other, or stops that again.
    void IgnoreLayerCollisionBetweenCharacters(bool ignore);
};

}  // namespace rebloom
