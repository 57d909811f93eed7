/*
 * Turns objects by timers that wrap at 1: one component reads its timer through a curve, the other
 * maps it to a full turn.
 */
#include "game/ui/widgets/rotators.h"

namespace rebloom {

REGISTER_COMPONENT(UIRotationPulsation);
REGISTER_COMPONENT(UIAutoRotate);

void UIRotationPulsation::Update() {
    timer = Repeat(timer + speed * GetTime().delta, 1.0f);
    target->SetLocalEulerAngles(axis * animationCurve(timer) * amplitude);
}

void UIAutoRotate::Update() {
    timer = Repeat(timer + speed * GetTime().delta, 1.0f);
    target->SetLocalEulerAngles({0.0f, 0.0f, 360.0f * timer});
}

// Runs on enabling and on disabling, so a spin starts from timer 0.
void UIAutoRotate::Rewind() {
    timer = 0.0f;
    if (returnToZeroOnDisable && target) {
        target->SetLocalEulerAngles(Vec3(0.0f));
    }
}

}  // namespace rebloom
