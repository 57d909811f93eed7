/*
 * Ties a few developer controls straight to the game's advertising object, with no copy of its
 * state kept here. Init fetches the game and hooks up the two buttons, whose handlers write into
 * that object, and Update reads it back into the texts each frame. Until Init has run, Update
 * returns at once because game is unset.
 */
#include "game/ui/developer/advertising_dev_panel.h"

#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/services/ads/advertising.h"
#include "game/ui/effects/vibro.h"
#include "game/ui/root/button.h"
#include "game/ui/root/toggle.h"
#include "game/ui/root/ui_view.h"

namespace rebloom {

REGISTER_COMPONENT(AdvertisingDevPanel);

void AdvertisingDevPanel::Init(IUIView& view) {
    game = view.GetGame();
    adsTestModeToggle->Init(view);
    adsTestModeToggle->SetActive(game->advertising->bypass);
    adsTestModeToggle->button->Init(view, this, &AdvertisingDevPanel::OnAdsTestModeToggle);
    skipTimerButton->Init(view, this, &AdvertisingDevPanel::OnSkipTimerButtonClicked);
}

void AdvertisingDevPanel::Update() {
    if (!game) {
        return;
    }
    const Advertising& ads = *game->advertising;
    watchedRewardedAdsTxt->SetNumber(ads.rewardedAdsWasWatchedBeforeInterstitial);
    // The interval is rounded up and the time below is cut down: 30.5 shows as 31 here, but as 30
    // there.
    currentIntervalTxt->SetNumber(static_cast<int>(std::ceil(ads.intervalBetweenInterstitial)));
    currentTimeTxt->SetNumber(static_cast<int>(ads.timeSinceLastInterstitial.value));
}

void AdvertisingDevPanel::OnAdsTestModeToggle() {
    bool& bypass = game->advertising->bypass;
    bypass = !bypass;
    adsTestModeToggle->SetActive(bypass);
    if (bypass) {
        game->vibro->Success();
    } else {
        game->vibro->Failure();
    }
}

void AdvertisingDevPanel::OnSkipTimerButtonClicked() {
    Advertising& ads = *game->advertising;
    // A stopped clock stays untouched; a running one jumps to the full interval.
    if (ads.timeSinceLastInterstitial.isPlaying) {
        ads.timeSinceLastInterstitial.value = ads.intervalBetweenInterstitial;
    }
}

}  // namespace rebloom
