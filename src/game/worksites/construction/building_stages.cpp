// How a building is started and finished, in play and from a record.

#include "engine/ecs/world.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/location.h"
#include "game/flow/win/win.h"
#include "game/services/analytics/game_metrica.h"
#include "game/squad/characters/characters.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/ui/upgrades/upgrades_view.h"
#include "game/ui/widgets/transform_mover.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/building_resources_counter.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/headquarters/building_headquarter.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/tokens/extracted_resources.h"

namespace rebloom {

// For a building begun in play; SetSaveData does the same job for a restored one, without the
// dust, the navmesh rebuild or the metrics call.
void Building::StartConstructing() {
    GetWorld().Add<components::BuildingConstructing>(entityId);
    buildingCell->scaffold->Show();
    GetRuins().location->RebuildNavmeshAsync();
    PlayConstructingEffects();
    GetGame().metrica->BuildStart(this);
}

void Building::Complete() {
    LogInfo("Building complete!");
    // Goes first: it takes away the BuildingConstructing component, so the payment system won't
    // pick this building again and complete it twice.
    SetIsConstructed();
    GetWorld().Add<components::BuildingOnConstructed>(entityId);
    StartConstructingFinishedAnimation();
    buildingCell->scaffold->Hide();
    if (buildingHeadquarter) {
        GetGame().ui->upgradesView->Show(buildingHeadquarter.Get());
    }
    if (hasNavmeshFriendlyCollider) {
        // The colliders were switched off in SetIsConstructed, so the new navmesh is built without
        // them.
        GetRuins().location->RebuildNavmeshAsync();
    }
    StartRewardBurst();
    RetireIndicator();

    Game& game = GetGame();
    game.metrica->BuildComplete(this);
    if (game.win->Check()) {
        game.ui->shopView->Hide();  // first, since it may bring the popup back
        game.ui->noSkipitsView->Hide(true);
    }
}

// The part of finishing that play and loading share. Reward, bounce, metrics and the win check
// stay in Complete, so loading a finished building doesn't repeat them.
void Building::SetIsConstructed() {
    GetWorld().Remove<components::BuildingConstructing>(entityId);
    GetWorld().Add<components::BuildingIsConstructed>(entityId);
    // The payment system sets this flag only on buildings under construction, so it would
    // otherwise stay true for good.
    isConstructingRightNow = false;

    buildingCell->Object().SetActive(false);
    GetRuins().buildingResourcesCounter->Object().SetActive(false);
    if (hasNavmeshFriendlyCollider) {
        DisableColliders();
    }
}

void Building::DisableColliders() {
    SetActive(Object().FindAll<BuildingCollider>(), false);
}

void Building::StartConstructingFinishedAnimation() {
    // The bounce multiplies this remembered scale, which lets it end on exactly the scale it began
    // with.
    GetWorld().Add(entityId, components::BuildingConstructingFinishedAnimation{
                                 .originalScale = Object().LocalScale()});
}

void Building::RetireIndicator() const {
    const Ref<OffScreenIndicator> indicator = GetRuins().offScreenIndicator;
    if (indicator && IsServiceBuilding()) {
        indicator->disableWhileVisible = true;
    } else if (indicator) {
        indicator->Destroy();
    }
}

void Building::StartRewardBurst() {
    const Ruins& ruins = GetRuins();
    const ExtractedResources& tokens = *GetGame().extractedResources;
    // The position is taken once, so the tokens start where the player stood at completion even if
    // the player moves on.
    components::BuildingRewardAnimation burst{.position = GetGame().characters->PlayerPosition()};
    burst.Add(tokens.coinPool, ruins.buildingReward);
    burst.Add(tokens.gemsPool, ruins.buildingRewardGems);
    burst.Add(tokens.skipitsPool, ruins.buildingRewardSkipits);
    // The animation takes a remainder by kindsCount, so a burst without kinds must not get an
    // entity.
    if (burst.kindsCount > 0) {
        rewardEntityId = GetWorld().Create(burst);
    }
}

std::vector<ResourceAmount> Building::GetSaveData() const {
    std::vector<ResourceAmount> invested;
    for (const InvestedResource& entry : investedResources.list) {
        invested.push_back({entry.collectableResource->id, entry.value});
    }
    return invested;
}

void Building::SetSaveData(const std::vector<ResourceAmount>& invested) {
    // A finished building ignores further records.
    if (GetWorld().Has<components::BuildingIsConstructed>(entityId)) {
        return;
    }
    for (const ResourceAmount& amount : invested) {
        if (auto* resource =
                GetGame().collectableResources->GetCollectableResourceById(amount.id)) {
            // Overwrites instead of adding, so applying the same record twice gives the same sums.
            // Ids that no longer match a resource are skipped.
            investedResources.Get(*resource).value = amount.value;
        }
    }
    // Has to follow the loop, since it reads the new sums. Outside of active construction the
    // parts are simply switched on, with no drop.
    UpdateVisual();

    if (IsConstructed()) {
        SetIsConstructed();
        buildingCell->scaffold->HideImmediate();
    } else {
        // Ensure and not Add, because an earlier record or StartConstructing may already have put
        // the component there.
        GetWorld().Ensure<components::BuildingConstructing>(entityId);
        buildingCell->scaffold->ShowImmediate();
    }
}

}  // namespace rebloom
