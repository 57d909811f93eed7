/*
 * Price and payout lists whose lines each pair a resource with an amount. Init goes through the
 * lines with their settings keys and overwrites the amounts, so it has to run before sums, lookups
 * or payouts are taken.
 */
#include "game/core/wallet/prices.h"

#include "game/core/csv_config.h"
#include "game/core/extensions.h"
#include "game/core/game.h"

namespace rebloom {

void CollectableResourcesPrice::Price::Prepare(Problems& problems) const {
    problems.Require(collectableResource, "collectableResource", "is needed");
}

void CollectableResourcesPrice::Init(const Game& game) {
    for (Price& line : prices) {
        line.price = game.csvConfig->GetInt(line.priceKey, line.price);
    }
}

int CollectableResourcesPrice::GetPrice(const CollectableResource& kind) const {
    // Reads the id through each line's resource up to the match, so those lines must have one.
    const auto line = std::ranges::find(prices, kind.id, &Price::ResourceId);
    return line != prices.end() ? line->price : 0;
}

int CollectableResourcesPrice::GetSum() const {
    // Added up in 64 bits, so that large lines cannot overflow before Saturate narrows the total.
    int64_t sum = 0;
    for (const Price& line : prices) {
        sum += line.price;
    }
    return Saturate(sum);
}

int CollectableResourcesPrice::CheckForDuplicates() const {
    int pairs = 0;
    for (const Price& line : prices) {
        // The count includes the line itself, hence the minus one: three lines of one kind give 2
        // + 2 + 2 = 6.
        pairs += std::ranges::count(prices, line.ResourceId(), &Price::ResourceId) - 1;
    }
    return pairs;
}

void CollectableResourcesReward::Init(const Game& game) {
    for (Reward& line : rewards) {
        line.reward = game.csvConfig->GetInt(line.rewardKey, line.reward);
    }
}

void CollectableResourcesReward::GetReward() const {
    for (const Reward& line : rewards) {
        if (line.collectableResource) {
            line.collectableResource->Add(line.reward);
        }
    }
}

}  // namespace rebloom
