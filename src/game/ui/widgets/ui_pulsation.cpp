/*
 * Scales and shifts a box by three looping timers, for x, y and scale, each read through its own
 * curve. `AdvanceTimers` runs them or derives them from another pulsation, and `OffsetUnit` gives
 * the screen measure that the amplitudes are multiplied by. Disabling restores the scale but not
 * the position.
 */
#include "game/ui/widgets/ui_pulsation.h"

#include "engine/canvas/rect_transform.h"
#include "engine/window/input.h"

namespace rebloom {

REGISTER_COMPONENT(UIPulsation);

void UIPulsation::OnEnable() {
    if (setOriginalPosOnEnable) {
        originalPos = rectTransform->AnchoredPosition();
    }
}

void UIPulsation::Update() {
    AdvanceTimers();
    rectTransform->Object().SetLocalScale(1.0f + scaleCurve(timers.z) * amplitudeScale);
    if (!ignoreOriginalPos) {
        const Vec2 offset{animationCurveX(timers.x) * amplitudeX,
                          animationCurveY(timers.y) * amplitudeY};
        rectTransform->SetAnchoredPosition(originalPos + offset * OffsetUnit());
    }
}

void UIPulsation::OnDisable() {
    if (rectTransform) {
        rectTransform->Object().SetLocalScale(1.0f);
    }
}

void UIPulsation::AdvanceTimers() {
    const bool follows = desync && desync->Object().IsActive();
    timers = follows ? desync->timers + desyncOffset
                     : timers + Vec3(speedX, speedY, speedScale) * GetTime().unscaledDelta;
    // A follower with offset 0.25 on a timer of 0.9 gets 1.15 and wraps to 0.15, which keeps its
    // lead. A timer of its own restarts at 0.
    for (int i = 0; i < Vec3::length(); ++i) {
        if (timers[i] > 1.0f) {
            timers[i] = follows ? timers[i] - 1.0f : 0.0f;
        }
    }
}

Vec2 UIPulsation::OffsetUnit() const {
    const Vec2 screen = GetScene().Get<Input>().ScreenSize();
    switch (amplitudeType) {
        case AmplitudeType::OnlyWidth:
            // The one measure fills both axes, so equal amplitudes shift equally far on x and y.
            return Vec2(screen.x);
        case AmplitudeType::OnlyHeight:
            return Vec2(screen.y);
        case AmplitudeType::WidthAndHeight:
            break;
    }
    return screen;
}

}  // namespace rebloom
