/*
 * Looks through the game's state for trades, perks and upgrades that the bot can take without
 * watching an advertisement. Nothing is tapped or changed here: the functions answer buttons or
 * offers, and the caller acts on them. Since the state is read afresh on each call, repeated calls
 * lead through several taps, such as first a tab and then the upgrade in it.
 */
#include "tools/playtest/drivers/bargains.h"

#include "game/core/experience/game_experience.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/upgrades/upgrade.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/locations.h"
#include "game/perks/game_perks.h"
#include "game/perks/perk.h"
#include "game/perks/perk_button.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/upgrades/upgrade_button.h"
#include "game/ui/upgrades/upgrades_view.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {
namespace {

void AddBargains(std::vector<Bargain>& bargains, BuildingExchanger& exchanger,
                 const CollectableResource& wanted, int amount) {
    const ExperienceLevel& level = exchanger.building->GetGame().experience->CurrentLevel();
    const auto* offers =
        level.FindCollectableResourceExchangeOption(*exchanger.collectableResourceExchanger);
    if (!offers) {
        return;
    }
    // Of two that cost the same, the later is the larger, and takes fewer taps.
    for (const auto* offer : {&offers->thirdButton, &offers->secondButton, &offers->firstButton}) {
        if (!offer->onlyForAds && offer->toResource == &wanted && offer->ToValue() > 0) {
            // Rounds up to whole trades: 10 wanted from an offer that yields 4 takes (10 + 3) / 4
            // = 3 trades, so a payment of 5 each makes a cost of 15. The sum is done in 64 bits
            // because large amounts could overflow an int.
            const int64_t trades = (int64_t{amount} + offer->ToValue() - 1) / offer->ToValue();
            bargains.push_back({&exchanger, offer, Saturate(trades * offer->FromValue())});
        }
    }
}

const UpgradeButton* CheapestUpgrade(const Game& game) {
    if (!game.locations->loadedLocation->GetBuildedHeadQuarter()) {
        return nullptr;
    }
    const UpgradeButton* cheapest = nullptr;
    int limit = game.collectableResources->money->Value();
    for (const Ref<UpgradeButton>& row : game.ui->upgradesView->upgradeButtons) {
        if (!row->comingSoon && !row->forAds && row->upgrade->CanBuy(limit)) {
            cheapest = row.Get();
            // Each find lowers the limit to one below its price, so only a strictly cheaper row
            // can replace it. With 100 coins, a row at 60 leaves a limit of 59; a later one at 60
            // is passed over and one at 40 wins.
            limit = row->upgrade->NextLevel().Price() - 1;
        }
    }
    return cheapest;
}

}  // namespace

std::vector<Bargain> FindBargains(const Game& game, const CollectableResource& wanted, int amount) {
    std::vector<Bargain> bargains;
    for (const Ref<Ruins>& site : game.locations->loadedLocation->ruins) {
        if (site->IsExchanger() && site->IsBuildingFinished()) {
            AddBargains(bargains, *site->GetBuilding()->buildingExchanger, wanted, amount);
        }
    }
    // The sort has to be stable, or the order that AddBargains chose for offers of equal cost
    // would be lost.
    std::ranges::stable_sort(bargains, {}, &Bargain::cost);
    return bargains;
}

const Button* FreePerkButton(const Game& game) {
    // The first offered perk with no uses yet wins, in the order of the list.
    for (const Perk* perk : game.perks->All()) {
        if (perk->IsOffered() && perk->usesCount == 0) {
            return perk->perkButton->button.Get();
        }
    }
    return nullptr;
}

const Button* WayToUpgrades(const Game& game) {
    return CheapestUpgrade(game) ? game.ui->gameView->upgradesViewButton.Get() : nullptr;
}

const Button* NextUpgradeTap(const Game& game) {
    const UpgradeButton* row = CheapestUpgrade(game);
    if (!row) {
        return nullptr;
    }
    // A row on a hidden tab can't be tapped yet, so the tab's button comes first; once its content
    // is active, the next call answers the row itself.
    for (const Ref<UITab>& tab : game.ui->upgradesView->tabsGroup->tabs) {
        if (row->Object().IsUnder(*tab->content) && !tab->content->IsActive()) {
            return tab->button.Get();
        }
    }
    return row->button.Get();
}

}  // namespace rebloom
