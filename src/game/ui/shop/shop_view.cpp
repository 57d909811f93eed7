/*
 * Runs the shop screen: its cards, its opening and closing slides, the tap lock and the waits
 * after advertisements. Init collects the cards and sets them up. Show and Hide change isShown at
 * once and leave the visible part to a slide, which takes the place of the one still running.
 * Update moves the lock and the three waits forward.
 */
#include "game/ui/shop/shop_view.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "game/core/game.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop.h"
#include "game/ui/shop/shop_pack_button.h"
#include "game/ui/shop/shop_skin_button.h"
#include "game/ui/shop/shop_skins.h"
#include "game/ui/skipits/no_skipits_view.h"

namespace rebloom {

REGISTER_COMPONENT(ShopView);

namespace {

constexpr float fadeSeconds = 0.25f;
constexpr float riseSeconds = 0.5f;
// The floor at which a wait stops counting down. It lies below 0, so a wait at rest counts as
// over.
constexpr float timeOutAtRest = -2.0f;

}  // namespace

void ShopView::RewardedTimeOutTimer::Tick(float seconds) {
    fRewardedAdsTimeOut = std::max(fRewardedAdsTimeOut - seconds, timeOutAtRest);
}

int ShopView::RewardedTimeOutTimer::WholeSeconds() const {
    // With 2.9 seconds left this gives 2. With 0.4 left it gives 0 although the wait is still
    // running.
    return static_cast<int>(std::max(fRewardedAdsTimeOut, 0.0f));
}

void ShopView::Init(UserInterface& root) {
    ui = root;
    exitButton->Init(*this, this, &ShopView::Hide);
    shopPackButtons = Object().Collect<ShopPackButton>(Search::IncludeInactive);
    for (const Ref<ShopPackButton>& entry : shopPackButtons) {
        entry->Init(*this);
    }
    shopSkinsButtons = Object().Collect<ShopSkinButton>(Search::IncludeInactive);
    for (const Ref<ShopSkinButton>& entry : shopSkinsButtons) {
        entry->Init(*this);
    }
}

void ShopView::Show(bool skipitsFocus, bool moneyFocus) {
    // A call while the shop is open changes nothing, so its focus is ignored.
    if (std::exchange(isShown, true)) {
        return;
    }
    content->SetActive(true);
    topPanelMover->HideImmediate(false);
    backgroundImg->color.a = 0.0f;
    PlaceList(0.0f);
    // If both focuses are asked for, skipits win.
    Play(slideIn(skipitsFocus ? skipitsContentPosition : moneyFocus ? moneyContentPosition : 0.0f));
}

void ShopView::Hide() {
    if (!std::exchange(isShown, false)) {
        return;
    }
    Play(slideOut());
    // The popup opens without waiting for the shop to finish sliding out.
    if (std::exchange(openNoSkipitsViewOnHide, false)) {
        ui->noSkipitsView->Show();
    }
}

bool ShopView::CanBuyAny() const {
    return GetGame().shop->skins->CanBuyAny() ||
           std::ranges::any_of(shopPackButtons, &ShopPackButton::CanBuyWithGems);
}

bool ShopView::PassTapLock() {
    // With the default of 3 seconds, a tap after 2.9 is refused and does not restart the count,
    // while one after 3.0 passes. The count begins at 0, so the lock also holds at the very start.
    if (secondsSinceLastShopButtonClicked < lockShopButtonsForSeconds) {
        return false;
    }
    secondsSinceLastShopButtonClicked = 0.0f;
    return true;
}

void ShopView::Update() {
    if (skinsContainer) {
        skinsContainer->SetActive(false);
    }
    const float seconds = GetTime().unscaledDelta;
    secondsSinceLastShopButtonClicked += seconds;
    shopGemsTimeOut.Tick(seconds);
    shopMoneysTimeOut.Tick(seconds);
    shopSkipitsTimeOut.Tick(seconds);
}

void ShopView::Play(Routine slide) {
    // Two slides at once would both write the same alpha and padding. Stopping a closing slide
    // also keeps its last step from switching off a screen that has just been opened again.
    runningSlide.Stop();
    runningSlide = StartRoutine(std::move(slide));
}

Routine ShopView::slideIn(float scrollPosition) {
    const auto fadeIn = [this](float t) { backgroundImg->color.a = animationCurve(t); };
    const auto raiseList = [this](float t) { PlaceList(animationCurve(t)); };

    topPanelMover->Show();
    co_await Over(fadeSeconds, fadeIn, Clock::Unscaled);
    co_await Until([this] { return !topPanelMover->isMoving; });
    RectTransform& list = canvasGroup->Box();
    // The list is scrolled while its alpha is still 0, so the jump is not seen.
    list.SetAnchoredPosition({list.AnchoredPosition().x, scrollPosition});
    co_await Over(riseSeconds, raiseList, Clock::Unscaled);
}

Routine ShopView::slideOut() {
    const auto fadeOut = [this](float t) {
        const float presence = 1.0f - animationCurve(t);
        backgroundImg->color.a = presence;
        PlaceList(presence);
    };

    topPanelMover->Hide();
    co_await Over(fadeSeconds, fadeOut, Clock::Unscaled);
    co_await Until([this] { return !topPanelMover->isMoving; });
    // Switched off last, so that the fade and the top panel's move can be seen to the end.
    content->SetActive(false);
}

void ShopView::PlaceList(float presence) {
    canvasGroup->alpha = Clamp01(presence);
    // With the default paddings, a presence of 0 gives 3000, 0.5 gives 1500 and 1 gives 0.
    // Clamping holds the padding in that range even if the curve overshoots.
    verticalLayoutGroup->SetTopPadding(std::rint(
        Lerp(static_cast<float>(verticalLayoutGroupPaddingTopHidden),
             static_cast<float>(verticalLayoutGroupPaddingTopDefault), Clamp01(presence))));
}

}  // namespace rebloom
