/*
 * Makes a building part appear by dropping along a curve; a part that is already active ignores
 * the call, so repeated updates don't restart its fall.
 */
#include "game/worksites/construction/building_part.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingPart);

void BuildingPart::DropIn() {
    if (!Object().IsActiveSelf()) {
        Object().SetActive(true);
        StartRoutine(drop());
    }
}

Routine BuildingPart::drop() {
    const Vec3 place = Object().LocalPosition();
    co_await Over(dropTime,
                  [&](float t) { Object().SetLocalPosition(place + axis::up * dropCurve(t)); });
    // Lands it exactly in place, whatever height the curve ends at.
    Object().SetLocalPosition(place);
}

}  // namespace rebloom
