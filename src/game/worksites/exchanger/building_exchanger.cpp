/*
 * Registers exchangers with the world, opens and closes their trade panels, and answers for the
 * whole level whether a trade is still under way. The queries, the settling and the touch system
 * share one filter, so an exchanger whose building is not constructed yet is passed over by them.
 */
#include "game/worksites/exchanger/building_exchanger.h"

#include "game/core/experience/experience_level.h"
#include "game/core/game.h"
#include "game/ui/exchanger/exchanger_view.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/exchanger/building_exchanger_animation.h"
#include "game/worksites/exchanger/exchanger_components.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingExchanger);

namespace {

auto FinishedExchangers(World& world) {
    return world.Filter<components::BuildingExchanger>().With<components::BuildingIsConstructed>();
}

}  // namespace

// The owner's entity must exist by now. The building is set before the animation is initialised,
// because the animation reaches the game through it.
void BuildingExchanger::Init(Building& owner) {
    building = owner;
    owner.GetGame().GetWorld().Add(owner.entityId, components::BuildingExchanger{this});
    buildingExchangerAnimation->Init(*this);
}

void BuildingExchanger::Check(Problems& problems) const {
    problems.Require(buildingExchangerAnimation != nullptr, "buildingExchangerAnimation",
                     "is needed, since it is what pays out");
}

bool IsAnyExchangerPlaying(const Game& game) {
    for (auto [entity, exchanger] : FinishedExchangers(game.GetWorld())) {
        if (exchanger.value->buildingExchangerAnimation->isPlaying) {
            return true;
        }
    }
    return false;
}

// This can turn false while IsAnyExchangerPlaying is still true: the animation empties the queue
// before the payout objects fly to the player.
bool IsAnyPayoutQueued(const Game& game) {
    for (auto [entity, exchanger] : FinishedExchangers(game.GetWorld())) {
        if (!exchanger.value->GetExchangedResources().IsEmpty()) {
            return true;
        }
    }
    return false;
}

// Distribute empties the queue, so an animation that is still running finds nothing left to credit
// and no payout counts twice.
void SettleExchangerPayouts(const Game& game) {
    for (auto [entity, exchanger] : FinishedExchangers(game.GetWorld())) {
        exchanger.value->GetExchangedResources().Distribute();
    }
}

void systems::CharacterTouchBuildingExchanger::Run(World& world, Game& game) {
    for (auto [entity, finished] : FinishedExchangers(world)) {
        BuildingExchanger& exchanger = *finished.value;
        const bool isTouched = exchanger.building->charactersNearby > 0;
        // Stores the new state and goes on only if it differs from the old one. A count that rises
        // from 1 to 2 therefore does not show the panel again.
        if (std::exchange(exchanger.isTouched, isTouched) == isTouched) {
            continue;
        }
        const CollectableResourceExchanger* kind = exchanger.collectableResourceExchanger;
        if (auto* panel = kind ? game.ui->exchangerViews->FindView(*kind) : nullptr) {
            isTouched ? panel->Show(exchanger) : panel->Hide();
        }
    }
}

}  // namespace rebloom
