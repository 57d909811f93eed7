/*
 * Runs the wallet as a whole: it loads and resets the resource kinds, turns them into a save
 * record and back, and updates the interface when currencies change. The amounts themselves live
 * in the CollectableResource assets, and saveType decides which kinds a load or reset touches.
 * Init gives each kind its game first, then sets the amounts, then subscribes to the events of
 * money, gems and skipits. From there Add and Remove on those assets drive the counters, the shop
 * button and the hint for running out. Two stored flags keep one-time reactions from repeating in
 * later sessions.
 */
#include "game/core/wallet/collectable_resources.h"

#include "engine/store/preferences.h"
#include "game/core/asset_lists.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"

namespace rebloom {
namespace {

constexpr std::string_view wasEarnedKey = "isMoneyGemsSkipitsWasEarned";
constexpr std::string_view fingerWasShownKey = "SkipitsCounterFingerWasShown";

}  // namespace

REGISTER_COMPONENT(CollectableResources);

void CollectableResources::Init(Game& root) {
    LogInfo("CollectableResources.Init()");
    game = root;
    for (CollectableResource* kind : collectableResources) {
        // Must come before the loading below, which reaches the store through the game given here.
        kind->Init(root);
    }
    SetValueToPerLevelResources(0);
    LoadGlobalResources();
    isMoneyGemsSkipitsWasEarned = game->Store().HasKey(wasEarnedKey);

    GameView& view = *game->ui->gameView;
    // The view is captured by reference and must outlive these subscriptions.
    money->onAdd.Add(this, [this, &view] { OnCurrencyAdded(*money, *view.moneyCounter); });
    gems->onAdd.Add(this, [this, &view] { OnCurrencyAdded(*gems, *view.gemsCounter); });
    skipits->onAdd.Add(this, [this, &view] { OnCurrencyAdded(*skipits, *view.skipitsCounter); });
    skipits->onRemove.Add(this, &CollectableResources::OnSkipitsRemoved);
}

bool CollectableResources::HasMoneyGemsSkipits() const {
    return money->Value() > 0 || gems->Value() > 0 || skipits->Value() > 0;
}

// An id that no listed kind has gives null, which SetSaveData uses to skip such entries.
CollectableResource* CollectableResources::GetCollectableResourceById(int id) const {
    const auto kind = std::ranges::find(collectableResources, id, &CollectableResource::id);
    return kind != collectableResources.end() ? *kind : nullptr;
}

void CollectableResources::SetValueToAllResources(int amount, SaveType saveType) {
    for (CollectableResource* kind : collectableResources) {
        if (kind->saveType == saveType) {
            kind->Set(amount);
        }
    }
}

void CollectableResources::SetValueToPerLevelResources(int amount) {
    SetValueToAllResources(amount, SaveType::PerLevel);
}

void CollectableResources::LoadGlobalResources() {
    for (CollectableResource* kind : collectableResources) {
        if (kind->saveType == SaveType::Global) {
            kind->LoadAsGlobal();
        }
    }
}

WalletSaveData CollectableResources::GetSaveData() const {
    WalletSaveData record;
    for (const CollectableResource* kind : collectableResources) {
        // Global kinds go into the record too; SetSaveData picks by saveType when it is read back.
        record.collectableResources.push_back(kind->GetSaveData());
    }
    return record;
}

void CollectableResources::SetSaveData(const WalletSaveData& record, SaveType saveType) {
    for (const ResourceAmount& amount : record.collectableResources) {
        CollectableResource* kind = GetCollectableResourceById(amount.id);
        // A kind that the record lacks keeps its present amount, so a caller that wants 0 there
        // must set it beforehand.
        if (kind && kind->saveType == saveType) {
            kind->SetSaveData(amount);
        }
    }
}

void CollectableResources::Check(Problems& problems) const {
    if (!RequireFilled(collectableResources, "collectableResources", problems)) {
        return;
    }
    for (const CollectableResource* kind : collectableResources) {
        // Lookup by id returns the first match, so a second kind with the same id would never be
        // loaded. With ids 1, 2, 2 the test fails for both entries with 2.
        problems.Require(
            std::ranges::count(collectableResources, kind->id, &CollectableResource::id) == 1,
            "collectableResources", fmt::format("has the id {} twice", kind->id));
    }
    for (const CollectableResource* kind : {money, ruins, gems, skipits}) {
        // An unset pointer fails as well, since it matches no entry of the filled list; Init uses
        // money, gems and skipits without a null test.
        problems.Require(std::ranges::count(collectableResources, kind) == 1,
                         "collectableResources", "must list money, ruins, gems and skipits once");
    }
}

void CollectableResources::OnCurrencyAdded(const CollectableResource& currency,
                                           UICollectableResourceCounter& counter) {
    // The event also comes after an Add that leaves the amount at 0, which must not count as
    // earning.
    if (currency.Value() <= 0) {
        return;
    }
    counter.contentMover->Show();
    // The exchange sets the flag and returns its old value, so this branch runs for the first
    // earning of any of the three currencies. The flag is stored even when the view is hidden and
    // the button is not moved.
    if (!std::exchange(isMoneyGemsSkipitsWasEarned, true)) {
        RaiseFlag(wasEarnedKey);
        if (GameView& view = *game->ui->gameView; view.isShown) {
            view.shopButton->mover->Show();
        }
    }
}

void CollectableResources::OnSkipitsRemoved() {
    // Goes on only when the last skipit is gone: from 2, removing 1 stops here, and removing 2
    // continues.
    if (skipits->Value() > 0) {
        return;
    }
    if (game->gameConfig->showNoSkipitsViewAfterUse) {
        game->ui->noSkipitsView->Show("ZeroSkipitsAfterUse", nullptr, false);
    }
    // Unlike the view above, the finger appears once for as long as the store keeps the key.
    if (!game->Store().HasKey(fingerWasShownKey)) {
        game->ui->gameView->skipitsCounterFinger->SetActive(true);
        RaiseFlag(fingerWasShownKey);
    }
}

void CollectableResources::RaiseFlag(std::string_view key) {
    // Readers test whether the key exists and not its value, so writing 0 would not lower the
    // flag.
    game->Store().SetInt(key, 1);
    game->Store().Flush();
}

}  // namespace rebloom
