#pragma once

#include "engine/scene/component.h"
#include "game/core/ecs/game_system.h"
#include "game/worksites/invested_resources.h"

namespace rebloom {

class Building;
class BuildingExchangerAnimation;
class CollectableResourceExchanger;
class OffScreenIndicator;

/// The part of a building at which the player trades. A trade queues its payout here and starts the
/// animation, in the course of which the payout is credited.
class BuildingExchanger : public Component {
public:
    CollectableResourceExchanger* collectableResourceExchanger = nullptr;
    Ref<BuildingExchangerAnimation> buildingExchangerAnimation;
    Template<OffScreenIndicator> offScreenIndicatorPrefab;

    FIELDS(collectableResourceExchanger, buildingExchangerAnimation, offScreenIndicatorPrefab)

    Ref<Building> building;
    bool isTouched = false;       // the player stands at the finished building
    bool allowInvestment = true;  // false while a payout is being handed over

    void Init(Building& owner);
    /// The payout that is queued and not yet credited.
    InvestedResources& GetExchangedResources() { return exchangedResources; }

    void Check(Problems& problems) const override;

private:
    InvestedResources exchangedResources;
};

bool IsAnyExchangerPlaying(const Game& game);
/// Whether a trade has taken its payment and not yet paid out, which leaves the wallet short.
bool IsAnyPayoutQueued(const Game& game);
/// Credits every queued payout now: for before a level is left or won.
void SettleExchangerPayouts(const Game& game);

namespace systems {

/// Notes the player's coming to and leaving a finished exchanger.
class CharacterTouchBuildingExchanger final : public GameSystem {
    void Run(World& world, Game& game) override;
};

}  // namespace systems
}  // namespace rebloom
