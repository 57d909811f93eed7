/*
 * Shows a share as a fill and a whole percentage, either at once or through a routine that writes
 * both on every step.
 */
#include "game/ui/root/progress_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/ui/root/rect_transform_mover.h"

namespace rebloom {

REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(ProcentProgressText);

std::string PercentText(float share) {
    return fmt::format("{}%", static_cast<int>(Clamp01(share) * 100.0f));
}

void ProgressBar::UpdateValue(float newValue, bool instantUpdate) {
    // Clamped before the comparison, so 1.2 on a full bar counts as no change.
    newValue = Clamp01(newValue);
    if (ignoreUpdateValue || newValue == currentValue) {
        return;
    }
    // The new value is stored at once, so a fill that interrupts another starts from that one's
    // goal, not from the share on screen.
    const float prevValue = std::exchange(currentValue, newValue);
    runningFill.Stop();
    if (instantUpdate) {
        ShowValue(newValue);
    } else {
        runningFill = StartRoutine(fill(prevValue, newValue));
    }
}

void ProgressBar::ShowValue(float value) {
    mask->fillAmount = value;
    valueTxt->SetText(PercentText(value));
}

Routine ProgressBar::fill(float from, float to) {
    co_await Over(animationDuration, [&](float t) { ShowValue(Lerp(from, to, t)); });
}

void ProcentProgressText::SetProgress(float value) {
    target->SetText(PercentText(value));
}

}  // namespace rebloom
