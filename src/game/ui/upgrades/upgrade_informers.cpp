/*
 * Compares the coins in the wallet with the upgrades other than workers and writes the result in
 * two places. The highest `GetCount` goes to the counters of the headquarters' off-screen pins,
 * and whether one of them can be bought switches the mark for the upgrades view.
 */
#include "game/ui/upgrades/upgrade_informers.h"

#include "game/core/game.h"
#include "game/core/upgrades/upgrades.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/guidance/off_screen_indicator_counter.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

void systems::UpgradeInformers::Run(World&, Game& game) {
    const int coins = game.collectableResources->money->Value();
    int mostLevels = 0;
    bool canBuyAny = false;
    for (const Ref<Upgrade>& upgrade : game.upgrades->All()) {
        if (upgrade != game.upgrades->workers) {
            mostLevels = std::max(mostLevels, upgrade->GetCount(coins));
            canBuyAny |= upgrade->CanBuy(coins);
        }
    }
    // Pins that are gone or carry no counter are passed over.
    for (const auto& pin : game.offScreenIndicators->createdIndicators) {
        if (pin && pin->isHeadquarterIndicator && pin->counter) {
            pin->counter->currentValue = mostLevels;
        }
    }
    game.ui->gameView->upgradesViewButtonNotif->SetActive(canBuyAny);
}

}  // namespace rebloom
