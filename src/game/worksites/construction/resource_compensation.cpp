/*
 * At a fixed interval this checks whether rubble has run out in the open part of the level, and if
 * so shifts what open sites still lack of it onto the substitute resource. Run limits how often
 * that happens, IsExhausted judges the level as a whole, and Compensate then alters one site at a
 * time. The pass repeats for as long as the rubble stays exhausted, so Compensate has to leave a
 * site that it has already handled unchanged.
 */
#include "game/worksites/construction/resource_compensation.h"

#include "game/core/game.h"
#include "game/flow/segments/location_segment.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/building_resources_counter.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"

namespace rebloom::systems {
namespace {

// Ruins without a segment count as open.
bool IsInOpenPart(const Ruins& ruins) {
    return !ruins.locationSegment || ruins.locationSegment->isUnlocked;
}

}  // namespace

REGISTER_COMPONENT(systems::ExhaustedRuinsResourceCompensation);

bool ExhaustedRuinsResourceCompensation::CanCompensate(
    const CollectableResourcesPrice& price) const {
    // Only the presence of a line counts, so an amount of 0 is enough.
    const auto asksFor = [&](const CollectableResource* kind) {
        return std::ranges::count(price.prices, kind,
                                  &CollectableResourcesPrice::Price::collectableResource) > 0;
    };
    return !asksFor(ruinsCollectableResource) || asksFor(compensateCollectableResource);
}

void ExhaustedRuinsResourceCompensation::Run(World& world, Game& game) {
    timer += GetTime().delta;
    if (timer < checkInterval) {
        return;
    }
    // The overshoot is dropped, so a late frame never leads to a second check sooner than
    // checkInterval.
    timer = 0.0f;
    // A level that is being loaded may not have its wallet yet.
    if (game.gameTransitions->IsSwitching() || !IsExhausted(world)) {
        return;
    }
    for (auto [entity, ruins] : world.Filter<components::Ruins>()) {
        if (IsInOpenPart(*ruins.value) && CanCompensate(ruins.value->buildingPrice)) {
            Compensate(*ruins.value);
        }
    }
}

bool ExhaustedRuinsResourceCompensation::IsExhausted(World& world) const {
    // A piece in flight delays the switch even when the wallet is empty and the open ruins are
    // cleared.
    const bool isSomeOnItsWay = world.Filter<components::RuinsPieceFlyAnimation>().Any();
    if (ruinsCollectableResource->Value() > 0 || isSomeOnItsWay) {
        return false;
    }
    for (auto [entity, ruins] : world.Filter<components::Ruins>()) {
        if (IsInOpenPart(*ruins.value) && !ruins.value->IsAllPiecesCleared()) {
            return false;
        }
    }
    return true;
}

void ExhaustedRuinsResourceCompensation::Compensate(Ruins& ruins) const {
    CollectableResource& rubble = *ruinsCollectableResource;
    CollectableResource& substitute = *compensateCollectableResource;
    const CollectableResourcesPrice& price = ruins.buildingPrice;

    if (Building* building = ruins.GetBuilding()) {
        // The sum that is paid stays the same, so the substitute's share can fall below 0.
        InvestedResources& invested = building->investedResources;
        // With a price of 30 rubble and 10 substitute, of which 12 and 4 are paid, 18 are missing.
        // Rubble is booked as 30 and the substitute as -14, which leaves 24 of it to pay: its own
        // 6 and the 18. On the next pass nothing is missing.
        const int missing = price.GetPrice(rubble) - invested.GetValue(rubble);
        if (missing > 0) {
            invested.Add(rubble, missing);
            invested.Add(substitute, -missing);
        }
        return;
    }
    for (const Ref<BuildingResourcesCounterItem>& item : ruins.buildingResourcesCounter->items) {
        if (item->collectableResource == &rubble) {
            item->targetValue = 0;
        } else if (item->collectableResource == &substitute) {
            // Without a building the targets are set from the full price: 30 rubble and 10
            // substitute become 0 and 40. Setting them outright, not adding, keeps repeated passes
            // harmless.
            item->targetValue = price.GetPrice(substitute) + price.GetPrice(rubble);
        }
    }
}

}  // namespace rebloom::systems
