/*
 * Scales the target by a curve while the optional timer holds a value, then clears it and restores
 * a scale of 1.
 */
#include "game/ui/widgets/ui_bump.h"

namespace rebloom {

REGISTER_COMPONENT(UIBump);

void UIBump::Update() {
    if (!bumpTimer) {
        return;
    }
    *bumpTimer += GetTime().delta * speed;
    if (*bumpTimer > 1.0f) {
        bumpTimer.reset();
    }
    target->SetLocalScale(bumpTimer ? curve(*bumpTimer) : 1.0f);
}

}  // namespace rebloom
