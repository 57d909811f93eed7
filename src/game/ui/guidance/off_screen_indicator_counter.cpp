/*
 * Refreshes the objects, the text and the pulsation only on an update that finds `currentValue`
 * changed since the one before.
 */
#include "game/ui/guidance/off_screen_indicator_counter.h"

#include "engine/canvas/text.h"
#include "game/core/extensions.h"
#include "game/ui/widgets/ui_pulsation.h"

namespace rebloom {

REGISTER_COMPONENT(OffScreenIndicatorCounter);

namespace {

constexpr float pulseAmplitude = 0.1f;

}  // namespace

void OffScreenIndicatorCounter::Update() {
    // `prevValue` starts at 0, so a count that begins at 0 leaves everything as authored.
    if (std::exchange(prevValue, currentValue) == currentValue) {
        return;
    }
    SetActive(activateObjects, currentValue >= activationValue);
    if (valueText && !dontSetText) {
        valueText->SetNumber(currentValue);
    }
    if (pulsation) {
        pulsation->SetAmplitudeScale(currentValue >= pulsationActivation ? pulseAmplitude : 0.0f);
    }
}

}  // namespace rebloom
