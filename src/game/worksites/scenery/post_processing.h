#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;
class RawImage;
class Vignette;

/// Holds the screen's vignette: the renderer's pass, and an overlay image that completes it.
class PostProcessing : public Component {
public:
    struct VignetteParameters {
        float amount = 0.0f;
        float softness = 0.0f;
        Color imageColor;
    };

    Ref<Vignette> vignette;
    Ref<RawImage> vignetteRawImage;

    FIELDS(vignette, vignetteRawImage)

    /// As it was authored.
    VignetteParameters defaultVignette;

    void Init(Game& game);
    void SetVignette(const VignetteParameters& parameters);
};

}  // namespace rebloom
