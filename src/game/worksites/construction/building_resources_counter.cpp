/*
 * Shows what is left to pay for a building, one item per price line. Init creates the items with
 * the full price; after that the counter works out each target in LateUpdate and has the item
 * refresh itself. The items are driven from here, so one that has hidden itself still gets its
 * updates.
 */
#include "game/worksites/construction/building_resources_counter.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/ui/camera/game_camera.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/scenery/override_colors.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingResourcesCounter);
REGISTER_COMPONENT(BuildingResourcesCounterItem);

namespace {

constexpr Vec3 preventOverdrawOffset{-0.62f, 0.0f, 0.0f};

}  // namespace

void BuildingResourcesCounterItem::Init(CollectableResource& resource, int price) {
    collectableResource = &resource;
    iconImg->picture = resource.resourceSprite;
    targetValue = price;
    Refresh();
}

void BuildingResourcesCounterItem::Refresh() {
    // The text is only rebuilt on a change. Since currentValue starts at -1, the first call gets
    // through even for a price of 0, and hides the item.
    if (currentValue != targetValue) {
        currentValue = targetValue;
        valueTxt->SetText(FormatNumber(currentValue));
        Object().SetActive(currentValue > 0);
    }
}

void BuildingResourcesCounter::Init(Ruins& owner) {
    ruins = owner;
    if (owner.IsServiceBuilding()) {
        Object().SetLocalPosition(Object().LocalPosition() + preventOverdrawOffset);
    }
    for (const auto& line : owner.buildingPrice.prices) {
        auto& item = GetScene().Instantiate(itemPrefab, itemsContainer.Get());
        item.Init(*line.collectableResource, line.price);
        items.push_back(item);
    }
    if (OverrideColors* colors = GetComponent<OverrideColors>()) {
        colors->Init(owner.GetGame());
    }
}

void BuildingResourcesCounter::LateUpdate() {
    if (!ruins) {
        return;
    }
    // Copies the camera's rotation so that the counter stays parallel to the screen.
    Object().SetRotation(ruins->GetGame().gameCamera->mainCamera->Object().Rotation());

    const Building* building = ruins->GetBuilding();
    for (const Ref<BuildingResourcesCounterItem>& item : items) {
        if (building) {
            const CollectableResource& resource = *item->collectableResource;
            // A price of 30 with 12 invested leaves 18. Without a building the target stays as it
            // was, at first the full price from Init.
            item->targetValue = ruins->buildingPrice.GetPrice(resource) -
                                building->investedResources.GetValue(resource);
        }
        item->Refresh();
    }
}

}  // namespace rebloom
