/*
 * Shows an upgrade on a card and passes taps on to the upgrades view. The card is refreshed in two
 * separate parts: UpdateButton writes the texts and runs on a change of language, while
 * UpdateOffer sets the panels by the money held and the advertisement's readiness. Both need the
 * upgrade that Init looks up.
 */
#include "game/ui/upgrades/upgrade_button.h"

#include "engine/base/text.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/picture.h"
#include "game/core/game.h"
#include "game/core/upgrades/upgrades.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/services/ads/advertising.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/button.h"
#include "game/ui/upgrades/upgrades_view.h"

namespace rebloom {

REGISTER_COMPONENT(UpgradeButton);

namespace {

constexpr std::string_view lastLevelKey = "62";
constexpr std::string_view soldOutKey = "5";
/// The part of a description that the last level does without.
constexpr std::string_view outlook = " → {1}";

}  // namespace

void UpgradeButton::Init(UpgradesView& view) {
    const Game& game = view.GetGame();
    upgradesView = view;
    upgrade = game.upgrades->Find(*upgradeAsset);
    upgradeImg->picture = upgradeAsset->upgradeSprite;
    button->Init(view, this, &UpgradeButton::OnClick);
    // Init only subscribes here and writes no level, price or description itself.
    game.localization->onLocalizationChanged.Add(this, &UpgradeButton::UpdateButton);
}

void UpgradeButton::UpdateButton() {
    const LocalizationManager& texts = *upgradesView->GetGame().localization;
    const std::string& present = upgrade->CurrentLevel().UpgradeButtonDescrValue();
    // Asked for at the last level too, so NextLevel has to return a level even there.
    const std::string& next = upgrade->NextLevel().UpgradeButtonDescrValue();
    nameTxt->SetText(texts.GetText(upgradeAsset->upgradeNameLocKey));
    std::string description = ReplaceAll(texts.GetText(descrLocKey), "{0}", present);
    if (upgrade->IsMaxLevel()) {
        // "Power {0} → {1}" with 10 and 15 becomes "Power 10 → 15", and at the last level "Power
        // 10". The cut has to come before {1} is filled in, or the outlook would no longer match.
        description = ReplaceAll(description, outlook, "");
        levelTxt->SetText(texts.GetText(lastLevelKey));
        priceTxt->SetText(texts.GetText(soldOutKey));
    } else {
        // The index counts from 0, so the first level is shown as 1.
        levelTxt->SetNumber(upgrade->currentLevelIndex + 1);
        priceTxt->SetNumber(upgrade->NextLevel().Price());
    }
    descrTxt->SetText(ReplaceAll(description, "{1}", next));
}

void UpgradeButton::UpdateOffer() {
    const Game& game = upgradesView->GetGame();
    const bool canBuy = upgrade->CanBuy(game.collectableResources->money->Value());
    // The advertisement offer is dropped whenever the upgrade becomes affordable or stops being
    // so, and lasts only between such changes.
    if (std::exchange(prevCanBuy, canBuy) != canBuy) {
        forAds = false;
    }
    const bool isAtMax = upgrade->IsMaxLevel();
    const bool canTake = forAds ? game.advertising->IsRewardedAdReady() : canBuy;
    pricePanel->SetActive(!comingSoon && !forAds && !isAtMax);
    adsPanel->SetActive(!comingSoon && forAds);
    connectionIndicator->SetActive(forAds && !canTake);
    // At the last level the button keeps its normal look, although there is nothing left to take.
    button->SetGreyedOut(!canTake && !isAtMax);
}

void UpgradeButton::OnClick() {
    if (!comingSoon) {
        upgradesView->OnUpgradeButtonClick(*this);
    }
}

}  // namespace rebloom
