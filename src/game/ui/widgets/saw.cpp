/*
 * Moves and turns one transform by two separate timers, so either motion can be switched off and
 * later go on where it stopped.
 */
#include "game/ui/widgets/saw.h"

namespace rebloom {

REGISTER_COMPONENT(Saw);

void Saw::Update() {
    const float seconds = GetTime().delta;
    if (move) {
        movingTimer += seconds * movingSpeed;
        sawTr->SetLocalPosition(Lerp(localPositonA, localPositonB, movingCurve(movingTimer)));
    }
    if (rotate) {
        rotateTimer += seconds * rotateSpeed;
        sawTr->SetLocalEulerAngles(originalRotation + rotateAxis * rotateTimer);
    }
}

}  // namespace rebloom
