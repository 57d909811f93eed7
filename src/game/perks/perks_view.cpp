/*
 * Keeps the tap lock as a clock that Update advances and an accepted tap resets; it starts full,
 * so the first tap passes.
 */
#include "game/perks/perks_view.h"

#include "engine/canvas/rect_transform.h"
#include "game/ui/root/rect_transform_mover.h"

namespace rebloom {

REGISTER_COMPONENT(PerksView);

bool PerksView::TryTap() {
    if (secondsSinceLastPerkButtonClicked < tapLockTime) {
        return false;
    }
    secondsSinceLastPerkButtonClicked = 0.0f;
    return true;
}

void PerksView::Update() {
    secondsSinceLastPerkButtonClicked += GetTime().unscaledDelta;
}

}  // namespace rebloom
