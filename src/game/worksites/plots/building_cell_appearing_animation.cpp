/*
 * Reveals a plot in a routine. Each model in turn is switched on and scaled by animationCurve, and
 * only then do the resource counter and, except for a service building, the off-screen indicator
 * appear. StartAnimation keeps the handle that IsPlaying reads.
 */
#include "game/worksites/plots/building_cell_appearing_animation.h"

#include "game/core/game.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/worksites/construction/building_resources_counter.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingCellAppearingAnimation);

void BuildingCellAppearingAnimation::StartAnimation(BuildingCell& buildingCell) {
    playing = StartRoutine(appear(buildingCell));
}

Routine BuildingCellAppearingAnimation::appear(Ref<BuildingCell> buildingCell) {
    for (const Ref<BuildingCellModel>& model : buildingCell->buildingCellModels) {
        SceneObject& object = model->Object();
        const Vec3 originalScale = object.LocalScale();
        object.SetActive(true);
        co_await Over(animationDurationPerObject,
                      [&](float t) { object.SetLocalScale(originalScale * animationCurve(t)); });
        // The curve need not end at 1, so the original scale is put back exactly.
        object.SetLocalScale(originalScale);
        co_await Seconds(delayBetweenAnimations);
    }
    Ruins& ruins = *buildingCell->ruins;
    ruins.buildingResourcesCounter->Object().SetActive(true);
    if (!ruins.IsServiceBuilding()) {
        ruins.GetGame().offScreenIndicators->CreateIndicator(ruins);
    }
}

}  // namespace rebloom
