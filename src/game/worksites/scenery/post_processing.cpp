/*
 * `Init` records the authored amount, softness and image colour in `defaultVignette`, so they can
 * be handed back to `SetVignette` after it has overwritten the live values. A missing pass or
 * image is skipped both ways.
 */
#include "game/worksites/scenery/post_processing.h"

#include "engine/canvas/image.h"
#include "engine/render/vignette.h"

namespace rebloom {

REGISTER_COMPONENT(PostProcessing);

void PostProcessing::Init(Game&) {
    LogInfo("PostProcessing.Init()");
    if (vignette) {
        defaultVignette.amount = vignette->amount;
        defaultVignette.softness = vignette->softness;
    }
    if (vignetteRawImage) {
        defaultVignette.imageColor = vignetteRawImage->color;
    }
}

void PostProcessing::SetVignette(const VignetteParameters& parameters) {
    if (vignette) {
        vignette->amount = parameters.amount;
        vignette->softness = parameters.softness;
    }
    if (vignetteRawImage) {
        vignetteRawImage->color = parameters.imageColor;
    }
}

}  // namespace rebloom
