#pragma once

#include <vector>

#include "tools/playtest/drivers/errand.h"

/// What the interface offers that is worth taking and needs no advertisement.
namespace rebloom {

struct Bargain {
    BuildingExchanger* exchanger;
    const TradeOffer* offer;
    /// Of the offer's payment, for the whole amount that is wanted.
    int cost;
};

/// The trades of the level's finished exchangers that yield the resource, the cheapest first.
std::vector<Bargain> FindBargains(const Game& game, const CollectableResource& wanted, int amount);

// Each of these is null when there is no such offer.

const Button* FreePerkButton(const Game& game);
/// The button that opens the upgrades, while one of them can be bought.
const Button* WayToUpgrades(const Game& game);
/// In the upgrades view: the cheapest one that can be bought, or the tab that holds it.
const Button* NextUpgradeTap(const Game& game);

}  // namespace rebloom
