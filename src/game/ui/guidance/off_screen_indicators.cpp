#include "game/ui/guidance/off_screen_indicators.h"

#include "engine/canvas/rect_transform.h"
#include "engine/ecs/world.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/guidance/tutorial_arrow.h"
#include "game/ui/guidance/tutorial_arrow_group.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(OffScreenIndicators);

void OffScreenIndicators::Init(Game& root) {
    LogInfo("OffScreenIndicators.Init()");
    game = root;
}

void OffScreenIndicators::CreateIndicators() {
    const Ref<Location> location = game->locations->loadedLocation;
    if (!location) {
        return;
    }
    for (const Ref<Ruins>& ruins : location->ruins) {
        if (ruins->IsServiceBuilding()) {
            CreateServiceIndicator(*ruins);
        } else if (ruins->createdBuildingCell) {
            CreateIndicator(*ruins);
        }
    }
    // Last, so that no other pin covers the one that leads the way.
    for (const Ref<TutorialArrowGroup>& group : location->tutorialArrowGroups) {
        for (const Ref<TutorialArrow>& arrow : group->arrows) {
            CreateTutorialArrowIndicator(*arrow);
        }
    }
}

void OffScreenIndicators::CreateIndicator(Ruins& ruins) {
    if (!ruins.offScreenIndicator && !ruins.IsBuildingFinished()) {
        ruins.offScreenIndicator =
            Create(uncompletedBuildingIndicatorPrefab, *ruins.offScreenIndicatorPosition);
    }
}

void OffScreenIndicators::CreateDogIndicator(Character& dog) {
    dog.offScreenIndicator = Create(dogIndicatorPrefab, dog.Object());
    dog.offScreenIndicator->disableWhileVisible = true;
}

void OffScreenIndicators::CreateTutorialArrowIndicator(TutorialArrow& arrow) {
    arrow.offScreenIndicator = Create(tutorialArrowIndicatorPrefab, arrow.Object());
    arrow.offScreenIndicator->disableWhileVisible = true;
    arrow.offScreenIndicator->disableAlways = !arrow.IsShown();
}

void OffScreenIndicators::CreateServiceIndicator(Ruins& ruins) {
    const Template<OffScreenIndicator> prefab =
        ruins.IsHeadquarter() ? headquarterIndicatorPrefab
                              : ruins.buildingPrefab->buildingExchanger->offScreenIndicatorPrefab;
    if (prefab) {
        ruins.offScreenIndicator = Create(prefab, *ruins.buildingContainer);
        ruins.offScreenIndicator->isHeadquarterIndicator = ruins.IsHeadquarter();
        ruins.offScreenIndicator->disableWhileVisible = ruins.IsBuildingFinished();
    }
}

OffScreenIndicator& OffScreenIndicators::Create(Template<OffScreenIndicator> prefab,
                                                Transform& target) {
    OffScreenIndicator& indicator = GetScene().Instantiate(prefab, &canvas->Object());
    indicator.customTarget = target;
    indicator.Init(*this);
    createdIndicators.push_back(indicator);
    return indicator;
}

void OffScreenIndicators::DestroyIndicator(OffScreenIndicator& indicator) {
    game->GetWorld().Delete(indicator.entityId);
    indicator.Object().Destroy();
    std::erase_if(createdIndicators, [&](const auto& entry) { return entry.Get() == &indicator; });
}

void OffScreenIndicators::DestroyAllIndicators() {
    while (!createdIndicators.empty()) {
        DestroyIndicator(*createdIndicators.back());
    }
}

}  // namespace rebloom
