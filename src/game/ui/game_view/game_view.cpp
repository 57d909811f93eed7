/*
 * Slides the level's controls and counters in and out, routes clicks to the shop, the upgrades,
 * the skipits view and the exit, and keeps the progress figures current. Init must come first, as
 * it stores the root that Show, Hide and the click handlers go through; until then Update does
 * nothing. Show and Hide flip isShown, which guards the exit and DevAddResources but not Update,
 * so the scenery can receive progress while the view is hidden. Level progress is polled on a
 * timer, while experience is compared at each update with the points last shown.
 */
#include "game/ui/game_view/game_view.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/restoration/location_realtime_restoring.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "game/perks/game_perks.h"
#include "game/ui/developer/dev_game_view.h"
#include "game/ui/game_view/damage_area_indicators.h"
#include "game/ui/game_view/player_health_bar.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/menus/main_menu_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/progress_bar.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/ui/upgrades/upgrades_view.h"
#include "game/worksites/exchanger/building_exchanger.h"

namespace rebloom {

REGISTER_COMPONENT(GameView);

namespace {

// Having earned any of the three currencies once is enough, so spending them all does not take the
// shop away.
bool OffersShop(const Game& game) {
    const CollectableResources& wallet = *game.collectableResources;
    return wallet.isMoneyGemsSkipitsWasEarned || wallet.HasMoneyGemsSkipits();
}

// Without a loaded location the answer is no, and the experience level is not looked at.
bool OffersUpgrades(const Game& game) {
    const Location* location = game.locations->loadedLocation.Get();
    return location && location->HasUpgraderBuilding() &&
           game.experience->HasReached(game.gameConfig->requiredExperienceLevelForUpgradeButton);
}

}  // namespace

void GameView::Init(UserInterface& root) {
    ui = root;
    playerHealthBar->Init(*this);
    damageAreaIndicators->Init(*this);
    counters->Init(*this);
    exitButton->Init(*this, this, &GameView::OnExitButtonClicked);
    shopButton->Init(*this, this, [this] { ui->shopView->Show(false, false); });
    upgradesViewButton->Init(*this, this, [this] { ui->upgradesView->Show(nullptr); });
    moneyCounter->button->Init(*this, this, [this] { OnCurrencyCounterClicked(true); });
    gemsCounter->button->Init(*this, this, [this] { OnCurrencyCounterClicked(false); });
    skipitsCounter->button->Init(*this, this, &GameView::OnSkipitsCounterClicked);
}

void GameView::Show() {
    isShown = true;
    ui->mainMenuView->settingsButton->mover->Show();
    // Both offers are tested at the moment of showing; Update does not repeat the tests, so a
    // change in between takes effect here at the next Show.
    if (OffersShop(GetGame())) {
        shopButton->mover->Show();
    }
    if (OffersUpgrades(GetGame())) {
        upgradesViewButton->mover->Show();
    }
    levelProgressBar->mover->Show();
    playerHealthBar->mover->Show();
    counters->Enable();
    ui->devGameView->Show();
    for (UICollectableResourceCounter* counter : CurrencyCounters()) {
        // A currency that the player has never had stays out of sight; one that was spent down to
        // 0 still shows.
        if (counter->collectableResource->WasGreaterThanZero()) {
            counter->contentMover->Show();
        }
    }
}

void GameView::Hide(bool excludeMoneyAndGemsCounters) {
    isShown = false;
    ui->mainMenuView->settingsButton->mover->Hide();
    exitButton->mover->Hide();
    shopButton->mover->Hide();
    upgradesViewButton->mover->Hide();
    levelProgressBar->mover->Hide();
    playerHealthBar->mover->Hide();
    counters->Disable();
    ui->devGameView->Hide();
    // The early return spares all three currency counters, skipits included, and leaves the finger
    // as it is. The counters of the group are hidden by then in either case.
    if (excludeMoneyAndGemsCounters) {
        return;
    }
    for (UICollectableResourceCounter* counter : CurrencyCounters()) {
        counter->contentMover->Hide();
    }
    skipitsCounterFinger->SetActive(false);
}

void GameView::DevAddResources(int value) {
    if (!isShown) {
        return;
    }
    for (CollectableResource* resource : GetGame().collectableResources->collectableResources) {
        resource->Add(value);
    }
}

void GameView::Update() {
    if (!ui) {
        return;
    }
    shopButtonNotif->SetActive(ui->shopView->CanBuyAny());
    refreshLevelProgressBarTimer += GetTime().delta;
    if (refreshLevelProgressBarTimer > refreshLevelProgressBarInterval) {
        // The timer restarts from 0 and drops the excess. With an interval of 0.5 and updates 0.2
        // apart, the refresh comes at 0.6, on every third update.
        refreshLevelProgressBarTimer = 0.0f;
        RefreshLevelProgress();
    }
    RefreshExperience();
}

void GameView::OnExitButtonClicked() {
    Game& game = GetGame();
    // The button can still be hit while it slides out.
    if (isShown && !IsAnyExchangerPlaying(game) && !game.perks->GameExitPrevent()) {
        game.gameTransitions->ToMainMenuTransition();
    }
}

void GameView::OnSkipitsCounterClicked() {
    // The finger goes at the first click, even if the view that the click asks for is open
    // already.
    skipitsCounterFinger->SetActive(false);
    if (!ui->noSkipitsView->isShown) {
        ui->noSkipitsView->Show("onSkipitsCounterClick", nullptr, false);
    }
}

// The flag reaches the shop as its second argument: true from the money counter, false from the
// gems counter. The click is ignored while the no-skipits view is open.
void GameView::OnCurrencyCounterClicked(bool moneyFocus) {
    if (!ui->noSkipitsView->isShown) {
        ui->shopView->Show(false, moneyFocus);
    }
}

// Show and Hide share this list, so a counter added here is handled by both.
std::array<UICollectableResourceCounter*, 3> GameView::CurrencyCounters() const {
    return {moneyCounter.Get(), gemsCounter.Get(), skipitsCounter.Get()};
}

void GameView::RefreshLevelProgress() {
    Game& game = GetGame();
    const Location* location = game.locations->loadedLocation.Get();
    // Between locations the last progress stays in place, and nothing is passed on.
    if (!location) {
        return;
    }
    // The bar, the restoration and the win colours take this one value, so they cannot disagree
    // within a refresh.
    levelProgress = location->CalculateProgress();
    levelProgressBar->UpdateValue(levelProgress, true);
    if (location->realtimeRestoring) {
        location->realtimeRestoring->Restore(levelProgress);
    }
    game.win->SetMaterialsColorPosition(levelProgress);
    game.win->SetUiGraphicsColorPosition(levelProgress);
}

void GameView::RefreshExperience() {
    const GameExperience& experience = *GetGame().experience;
    // Waits for the first successful calculation, then rewrites the texts only when the points
    // change. The stored points start out empty, so even a total of 0 is written once.
    if (!experience.firstCalculationSuccess || shownExperiencePoints == experience.currentPoints) {
        return;
    }
    shownExperiencePoints = experience.currentPoints;
    const auto bar = experience.GetProgressBarData(experience.currentPoints);
    // The index counts from 0, the number on screen from 1.
    regionNumberText->SetNumber(bar.currentLevelIndex + 1);
    levelProgressBar->valueTxt->SetText(
        fmt::format("{}/{}", bar.totalCurrentPoints, bar.totalRequiredPoints));
    // The text shows totals but the fill uses the points within the level: with totals of 130/200
    // and 30 of 100 in this level, the bar is filled to 0.3.
    levelProgressBar->mask->fillAmount =
        Fraction(static_cast<float>(bar.currentPoints), static_cast<float>(bar.requiredPoints));
}

}  // namespace rebloom
