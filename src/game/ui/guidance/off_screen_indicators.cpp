/*
 * Creates a pin for each thing worth pointing at, and keeps both a list of all pins and a
 * reference on the thing itself. The creation paths all end in `Create`, which parents the pin to
 * the canvas, sets its target, initialises it and lists it; the callers then adjust its flags.
 * `Init` must run before any of this, since the level and the world are reached through `game`. It
 * also gathers the interface's obstacles, against which `Covers` later tests boxes.
 */
#include "game/ui/guidance/off_screen_indicators.h"

#include "engine/canvas/rect_transform.h"
#include "engine/ecs/world.h"
#include "engine/window/input.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/guidance/tutorial_arrow.h"
#include "game/ui/guidance/tutorial_arrow_group.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(OffScreenIndicators);

void OffScreenIndicators::Init(Game& root) {
    LogInfo("OffScreenIndicators.Init()");
    game = root;
    obstacles.Collect(root.ui->Object());
}

void OffScreenIndicators::CreateIndicators() {
    if (const Ref<Location> location = game->locations->loadedLocation) {
        // Arrows go first because each new pin is put at sibling index 0, behind those made before
        // it.
        CreateTutorialArrowsIndicators(*location);
        CreateHeadquarterIndicators(*location);
        CreateUncompletedBuildingsIndicators(*location);
        CreateExchangersIndicators(*location);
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

void OffScreenIndicators::CreateTutorialArrowsIndicators(const Location& location) {
    for (const Ref<TutorialArrowGroup>& group : location.tutorialArrowGroups) {
        for (const Ref<TutorialArrow>& arrow : group->arrows) {
            arrow->offScreenIndicator = Create(tutorialArrowIndicatorPrefab, arrow->Object());
            arrow->offScreenIndicator->disableWhileVisible = true;
            // `SetShown` updates this flag only when it is called, so a pin made afterwards has to
            // copy the arrow's present state.
            arrow->offScreenIndicator->disableAlways = !arrow->IsShown();
        }
    }
}

void OffScreenIndicators::CreateHeadquarterIndicators(const Location& location) {
    for (const Ref<Ruins>& ruins : location.ruins) {
        if (ruins->IsHeadquarter()) {
            CreateServiceIndicator(*ruins, headquarterIndicatorPrefab);
        }
    }
}

void OffScreenIndicators::CreateUncompletedBuildingsIndicators(const Location& location) {
    for (const Ref<Ruins>& ruins : location.ruins) {
        // Service buildings are left to the headquarters and exchanger passes, which use their own
        // prefabs.
        if (!ruins->IsServiceBuilding() && ruins->createdBuildingCell) {
            CreateIndicator(*ruins);
        }
    }
}

void OffScreenIndicators::CreateExchangersIndicators(const Location& location) {
    for (const Ref<Ruins>& ruins : location.ruins) {
        if (const auto& exchanger = ruins->buildingPrefab->buildingExchanger) {
            CreateServiceIndicator(*ruins, exchanger->offScreenIndicatorPrefab);
        }
    }
}

void OffScreenIndicators::CreateServiceIndicator(Ruins& ruins,
                                                 Template<OffScreenIndicator> prefab) {
    // An empty prefab means that the building gets no pin.
    if (prefab) {
        ruins.offScreenIndicator = Create(prefab, *ruins.buildingContainer);
        ruins.offScreenIndicator->isHeadquarterIndicator = ruins.IsHeadquarter();
        // Read once, at creation: a finished building's pin shows only while the building is out
        // of sight, and an unfinished one's also stands over it.
        ruins.offScreenIndicator->disableWhileVisible = ruins.IsBuildingFinished();
    }
}

OffScreenIndicator& OffScreenIndicators::Create(Template<OffScreenIndicator> prefab,
                                                Transform& target) {
    OffScreenIndicator& indicator = GetScene().Instantiate(prefab, &canvas->Object());
    indicator.Object().SetSiblingIndex(0);  // behind the arrows' pins, which lead the way
    indicator.customTarget = target;
    // Creates the entity that gets the pin placed, and hides its view until then. The target is
    // already set, so the first placement can use it.
    indicator.Init(*this);
    createdIndicators.push_back(indicator);
    return indicator;
}

void OffScreenIndicators::DestroyIndicator(OffScreenIndicator& indicator) {
    // The entity holds a reference to the pin, so it is deleted along with the object; otherwise
    // the placing system would still come upon it.
    game->GetWorld().Delete(indicator.entityId);
    indicator.Object().Destroy();
    std::erase_if(createdIndicators, [&](const auto& entry) { return entry.Get() == &indicator; });
}

void OffScreenIndicators::DestroyAllIndicators() {
    // `DestroyIndicator` erases the entry from this same list, which would upset a loop over its
    // elements. Taking the last one until none is left avoids that, and the erasure is what ends
    // the loop.
    while (!createdIndicators.empty()) {
        DestroyIndicator(*createdIndicators.back());
    }
}

bool OffScreenIndicators::Covers(const Rect& pixels) const {
    // The frame number lets the obstacles' boxes be worked out once and reused for later questions
    // in the same frame.
    return obstacles.Covers(pixels, GetTime().frame, GetScene().Get<Input>().ScreenSize());
}

}  // namespace rebloom
