#pragma once

#include "game/core/wallet/collectable_resource.h"

namespace rebloom {

/// What something costs. `Init` applies the settings table to the amounts.
struct CollectableResourcesPrice {
    struct Price {
        CollectableResource* collectableResource = nullptr;
        int price = 0;
        std::string priceKey;

        FIELDS(collectableResource, price, priceKey)

        int ResourceId() const { return collectableResource->id; }
        void Prepare(Problems& problems) const;
    };

    std::vector<Price> prices;

    FIELDS(prices)

    void Init(const Game& game);
    /// The first line of that kind, or 0.
    int GetPrice(const CollectableResource& kind) const;
    int GetSum() const;
    /// The number of ordered pairs of lines that name the same kind.
    int CheckForDuplicates() const;
};

/// What something pays. `Init` applies the settings table to the amounts.
struct CollectableResourcesReward {
    struct Reward {
        CollectableResource* collectableResource = nullptr;
        int reward = 0;
        std::string rewardKey;

        FIELDS(collectableResource, reward, rewardKey)
    };

    std::vector<Reward> rewards;

    FIELDS(rewards)

    void Init(const Game& game);
    /// Credits every line that has a kind.
    void GetReward() const;
};

}  // namespace rebloom
