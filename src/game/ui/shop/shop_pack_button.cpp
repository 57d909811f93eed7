/*
 * Fills in the cards of packs and hands over what they sell. The base class does all the work, and
 * each kind of pack supplies only its Terms, which are built anew on each call and refer directly
 * to the pack, the wallet and the timer in the shop view. A tap leads either to a purchase with
 * gems on the spot or to an advertisement, whose callback pays later. Init has to come first,
 * because the terms are reached through the view it stores.
 */
#include "game/ui/shop/shop_pack_button.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/services/ads/advertising.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/root/button.h"
#include "game/ui/widgets/ui_time_text.h"

namespace rebloom {

REGISTER_COMPONENT(ShopGemsButton);
REGISTER_COMPONENT(ShopSkipitsButton);
REGISTER_COMPONENT(ShopMoneysButton);

namespace {

constexpr std::string_view timeOutFormat = "hh':'mm':'ss";

CollectableResources& Wallet(const ShopView& view) {
    return *view.GetGame().collectableResources;
}

}  // namespace

ShopPackButton::Terms ShopGemsButton::GetTerms() const {
    return {.pack = *shopGems,
            .goods = *Wallet(*shopView).gems,
            .id = shopGems->adsPlacement,
            .timeOut = shopView->shopGemsTimeOut,
            .hasTapLock = true};
}

ShopPackButton::Terms ShopSkipitsButton::GetTerms() const {
    return {.pack = *shopSkipits,
            .goods = *Wallet(*shopView).skipits,
            .id = shopSkipits->adsPlacement,
            .timeOut = shopView->shopSkipitsTimeOut,
            .hasTapLock = true};
}

ShopPackButton::Terms ShopMoneysButton::GetTerms() const {
    // A pack marked onlyForAds gets no price at all rather than a price of 0, and that absence is
    // what turns its card to advertisements. The tap lock keeps its default of false here.
    return {.pack = *shopMoneys,
            .goods = *Wallet(*shopView).money,
            .id = shopMoneys->productId,
            .timeOut = shopView->shopMoneysTimeOut,
            .gemPrice = shopMoneys->onlyForAds ? std::nullopt : std::optional(shopMoneys->Price())};
}

void ShopPackButton::Init(ShopView& view) {
    shopView = view;
    // The pack is initialised before the terms are kept, because gemPrice is a copy and would
    // otherwise hold whatever Price() gave beforehand.
    GetTerms().pack.Init(view.GetGame());
    const Terms terms = GetTerms();
    const bool isForGems = terms.gemPrice.has_value();
    // Whether the card takes gems is settled once, here. The button is then told whether the
    // attempt went through.
    button->Init(view, this, [this, isForGems] {
        button->OnClick(isForGems ? BuyWithGems() : WatchAdvertisement());
    });

    packImg->picture = terms.pack.sprite;
    amountTxt->SetNumber(terms.pack.Amount());
    priceTxt->SetNumber(terms.gemPrice.value_or(0));
    pricePanel->SetActive(isForGems);
    adsPanel->SetActive(!isForGems);
}

bool ShopPackButton::CanBuyWithGems() const {
    const std::optional<int> price = GetTerms().gemPrice;
    // At a price of 50, a balance of 50 is enough and 49 is not. Without a price the answer is
    // false.
    return price && Wallet(*shopView).gems->Value() >= *price;
}

void ShopPackButton::LateUpdate() {
    if (!shopView) {
        return;
    }
    const Terms terms = GetTerms();
    timerPanel->SetActive(!terms.gemPrice && terms.timeOut.IsRunning());
    const int seconds = terms.timeOut.WholeSeconds();
    // The text is formatted again only when the whole second changes. shownSeconds starts out
    // empty, so the first pass writes even a 0.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        timerTxt->SetText(FormatDuration(seconds, timeOutFormat));
    }
}

bool ShopPackButton::WatchAdvertisement() {
    const Terms terms = GetTerms();
    if ((terms.hasTapLock && !shopView->PassTapLock()) || terms.timeOut.IsRunning()) {
        return false;
    }
    return shopView->GetGame().advertising->RequestRewarded(this, terms.id,
                                                            [this] { OnRewarded(); });
}

bool ShopPackButton::BuyWithGems() {
    if (!CanBuyWithGems()) {
        return false;
    }
    const Terms terms = GetTerms();
    Wallet(*shopView).gems->Remove(*terms.gemPrice);
    terms.goods.Add(terms.pack.Amount());
    shopView->GetGame().metrica->payment_gem(terms.id);
    return true;
}

void ShopPackButton::OnRewarded() {
    const Terms terms = GetTerms();
    // The terms are const but hold references, so this starts the timer in the shop view and with
    // it the wait on the other cards of the same kind.
    terms.timeOut.fRewardedAdsTimeOut = static_cast<float>(terms.pack.timeOutSeconds);
    terms.goods.Add(terms.pack.Amount());
}

}  // namespace rebloom
