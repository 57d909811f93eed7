/*
 * Shows one offer and turns presses into clicks. ExchangerView calls UpdateButton with the current
 * offer, and the exchange itself is made by the listener on onClick. Pressing sets isPointerDown,
 * after which Update counts the hold and repeats the click until StopHolding clears it. Init must
 * run first, and an offer must be set before the card can be pressed.
 */
#include "game/ui/exchanger/exchange_button.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/calls.h"
#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/services/ads/advertising.h"
#include "game/ui/exchanger/exchanger_view.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/ui/widgets/ui_time_text.h"

namespace rebloom {

REGISTER_COMPONENT(ExchangeButton);
REGISTER_OPERATION(ExchangeButton, Setup);

void ExchangeButton::Init(ExchangerView& view) {
    exchangerView = view;
    button->Init(view);
    button->button->onPress.Add(this, &ExchangeButton::OnPointerDown);
    button->button->onRelease.Add(this, &ExchangeButton::StopHolding);
    view.GetGame().localization->onLocalizationChanged.Add(this, &ExchangeButton::WriteName);
}

void ExchangeButton::UpdateButton(const Option& offered) {
    // Addresses are compared, so the texts and pictures are written only when a different option
    // object comes in. The state below is worked out on every call, because the player's resources
    // and the lock change under the same offer.
    if (std::exchange(option, &offered) != &offered) {
        priceTxt->SetNumber(offered.FromValue());
        valueTxt->SetNumber(offered.ToValue());
        givenResourceImage->picture = offered.toResource->resourceSprite;
        awayResourceImage->picture =
            offered.fromResource ? offered.fromResource->resourceSprite : nullptr;
        WriteName();
    }
    DetermineState();
}

bool ExchangeButton::CanBeTaken() const {
    // An offer for ads waits for the view's countdown to reach 0. Any other needs fromResource to
    // be set, and a balance equal to the price is enough.
    return option->onlyForAds ? exchangerView->lockButtonsForSeconds == 0
                              : option->fromResource->Value() >= option->FromValue();
}

void ExchangeButton::ShowTutorial() {
    if (useTutorial && exchangerView->GetGame().Store().GetInt(TutorialKey()) == 0) {
        tutorial->SetActive(true);
    }
}

void ExchangeButton::StopHolding() {
    isPointerDown = false;
    isPointerDownTimer = 0.0f;
    autoClickTimer = 0.0f;
}

void ExchangeButton::Setup() {
    pricePanel = Object().Find(".//PricePanel");
    adsPanel = Object().Find(".//AdsPanel");
}

void ExchangeButton::Update() {
    if (!isPointerDown) {
        return;
    }
    isPointerDownTimer += GetTime().delta;
    // Two timers run in turn: with a delay of 2 and an interval of 0.1 seconds, the first repeat
    // comes after about 2.1 seconds. The second timer restarts from 0 at each click, so a long
    // frame gives one click, not several.
    if (isPointerDownTimer > autoClickDelay) {
        autoClickTimer += GetTime().delta;
    }
    if (autoClickTimer > autoClickInterval) {
        autoClickTimer = 0.0f;
        Click();
    }
    if (useTutorial && isPointerDownTimer > disableTutorialAfterSeconds) {
        DismissTutorial();
    }
}

void ExchangeButton::DetermineState() {
    const Game& game = exchangerView->GetGame();
    const bool isForAds = option->onlyForAds;
    const bool isLocked = exchangerView->lockButtonsForSeconds > 0;
    const bool isPopupShown = game.ui->noSkipitsView->isShown;
    // One skipit is enough to keep the offer open when no advertisement is ready.
    const bool isOffline = isForAds && game.collectableResources->skipits->Value() == 0 &&
                           !game.advertising->IsRewardedAdReady();

    pricePanel->SetActive(!isForAds);
    adsPanel->SetActive(isForAds && !isLocked);
    timerPanel->SetActive(isForAds && isLocked);
    skipitsPanel->SetActive(isForAds && !isLocked && !isPopupShown);
    panelsCG->alpha = isPopupShown ? 0.0f : 1.0f;
    timeText->currentValue = exchangerView->lockButtonsForSeconds;
    connectionIndicator->SetActive(isOffline);
    button->SetGreyedOut(isOffline || !CanBeTaken(), disabledAlpha);
}

void ExchangeButton::OnPointerDown() {
    if (exchangerView->IsShown()) {  // the panel can still be hit while it slides away
        // A press on an offer for ads clicks once; other offers go on repeating in Update.
        isPointerDown = !option->onlyForAds;
        Click();
    }
}

void ExchangeButton::Click() {
    // The view's listener tries the exchange and gives the result to button->OnClick before
    // button->Click is called.
    onClick.Invoke();
    button->Click();
}

void ExchangeButton::WriteName() {
    // The language can change before the first offer is set, and then there is no name to write
    // yet.
    if (option) {
        givenResourceNameTxt->SetText(exchangerView->GetGame().localization->GetText(
            option->toResource->exchangerButton.localizationKey));
    }
}

void ExchangeButton::DismissTutorial() {
    tutorial->SetActive(false);
    exchangerView->GetGame().Store().SetInt(TutorialKey(), 1);
}

std::string ExchangeButton::TutorialKey() const {
    // The id becomes part of the saved key, so 2 gives exchanger_button_tutorial_2. Cards with the
    // same id share one record, and a changed id brings the hint back.
    return fmt::format("exchanger_button_tutorial_{}", tutorialId);
}

}  // namespace rebloom
