/*
 * Sets up a building on its plot, answers how much of its price is paid, and shows that share as
 * visible parts. Init has to run first, because ruins, game and world are reached through the plot
 * it stores. The sum in investedResources drives the rest: after it changes, UpdateVisual must be
 * called to bring the parts into line.
 */
#include "game/worksites/construction/building.h"

#include "engine/ecs/world.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/game.h"
#include "game/core/outline_geometry.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/ui/effects/effects.h"
#include "game/ui/widgets/replace_materials.h"
#include "game/ui/widgets/transform_mover.h"
#include "game/worksites/construction/building_part.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/headquarters/building_headquarter.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(Building);
REGISTER_COMPONENT(BuildingCollider);

namespace {

constexpr Vec3 dustOffset{0.0f, 0.5f, 0.0f};
constexpr Vec3 dustScale{3.0f};

}  // namespace

void Building::Init(BuildingCell& plot) {
    buildingCell = plot;
    // Inactive parts have to be found too, or UpdateVisual could not show them later.
    parts = Object().Collect<BuildingPart>(Search::IncludeInactive);
    for (const auto& line : GetRuins().buildingPrice.prices) {
        investedResources.Add(*line.collectableResource, 0);
    }
    UpdateVisual();
    ReplaceMaterials();

    entityId = GetWorld().Create(components::Building{this}, components::SceneObject{Object()});
    scaffoldEntityId = GetWorld().Create(components::SceneObject{plot.scaffoldSill});
    if (buildingExchanger) {
        buildingExchanger->Init(*this);
    }
    if (buildingHeadquarter) {
        buildingHeadquarter->Init(*this);
    }
}

void Building::ReplaceMaterials() {
    auto& swapper = Object().AddComponent<rebloom::ReplaceMaterials>();
    swapper.replaceOnStart = false;
    swapper.replaceMaterials = GetRuins().replaceMaterials;
    swapper.Replace();
}

void Building::RemoveEntity() {
    // Deleting the reward entity also ends a burst that is still playing.
    for (Entity entity : {entityId, scaffoldEntityId, rewardEntityId}) {
        GetWorld().Delete(entity);
    }
}

Ruins& Building::GetRuins() const {
    return *buildingCell->ruins;
}

Game& Building::GetGame() const {
    return GetRuins().GetGame();
}

World& Building::GetWorld() const {
    return GetGame().GetWorld();
}

int Building::PriceSum() const {
    return GetRuins().buildingPrice.GetSum();
}

bool Building::IsConstructed() const {
    // The plot check comes first because PriceSum can't be reached before Init. Sums over the
    // kinds are compared, so a price of zero counts as finished at once.
    return buildingCell && investedResources.GetSum() >= PriceSum();
}

float Building::CompletionProcent() const {
    return Fraction(static_cast<float>(investedResources.GetSum()), static_cast<float>(PriceSum()));
}

float Building::AvailableResourcesInProcent() const {
    float available = 0.0f;
    for (const auto& line : GetRuins().buildingPrice.prices) {
        // Capped line by line, so plenty of one kind can't make up for another: prices of 10 and
        // 30 with 50 and 6 in the wallet give 10 + 6 = 16 out of 40, or 0.4.
        available += static_cast<float>(std::min(line.collectableResource->Value(), line.price));
    }
    return Fraction(available, static_cast<float>(PriceSum()));
}

Vec3 Building::GetClosestPointOnBorders(Vec3 position) const {
    return rebloom::GetClosestPointOnBorders(borderPoints, position);
}

void Building::UpdateVisual() {
    // The first part stands from the start; each other once the share up to its end is paid.
    const int64_t count = std::ssize(parts);
    const int64_t invested = investedResources.GetSum();
    for (int64_t i = 0; i < count; ++i) {
        // Multiplying in 64 bits avoids the rounding of a division. With 4 parts and a price of
        // 100, index 1 needs 50 paid, index 2 needs 75 and index 3 the full 100.
        const bool isPaid = i == 0 || invested * count >= (i + 1) * PriceSum();
        if (isPaid && isConstructingRightNow) {
            parts[i]->DropIn();
        } else {
            parts[i]->Object().SetActive(isPaid);
        }
    }
}

void Building::PlayConstructingEffects() const {
    for (const Ref<Transform>& point : constructingEffectsPoints) {
        GetGame().effects->Play(Effects::constructionPoolId, point->Position() + dustOffset,
                                dustScale);
    }
}

}  // namespace rebloom
