/*
 * Pays rewards still under way without waiting for their animations to end. Pieces in flight are
 * hidden, rewarded and deleted. Bursts and tokens keep their entities and only have their amounts
 * emptied into the matching resource.
 */
#include "game/worksites/rewards_in_the_air.h"

#include <utility>

#include "engine/ecs/world.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/tokens/extracted_resource.h"
#include "game/worksites/tokens/extracted_resource_pool.h"
#include "game/worksites/tokens/tokens_components.h"

namespace rebloom {
namespace {

void SettlePieces(World& world) {
    for (auto [entity, flight] : world.Filter<components::RuinsPieceFlyAnimation>()) {
        flight.ruinsPiece->Object().SetActive(false);
        flight.ruinsPiece->GetRewardForCleaning();
        // Deleting the flight keeps RuinsPieceFlyAnimation from paying for the same piece again on
        // arrival.
        world.Delete(entity);
    }
}

void SettleBursts(World& world) {
    for (auto [entity, burst] : world.Filter<components::BuildingRewardAnimation>()) {
        for (auto& kind : burst.kinds) {
            if (kind.amount > 0) {
                // The exchange reads the amount and zeroes it in one step: 5 adds 5 and leaves 0,
                // so a second call adds nothing.
                kind.pool->collectableResource->Add(std::exchange(kind.amount, 0));
            }
        }
    }
}

void SettleTokens(World& world) {
    for (auto [entity, token] : world.Filter<components::ExtractedResource>()
                                    .With<components::ExtractedResourceAnimation>()) {
        token.value->pool->collectableResource->Add(std::exchange(token.value->value, 0));
    }
}

}  // namespace

void SettleRewardsInTheAir(World& world) {
    SettlePieces(world);
    SettleBursts(world);
    SettleTokens(world);
}

}  // namespace rebloom
