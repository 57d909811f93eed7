/*
 * Draws the card of a skin, with a row for each upgrade that the skin strengthens. The card keeps
 * no record of its own of what is owned or worn: each LateUpdate asks ShopSkins and switches the
 * panels to match, so a change made elsewhere shows without a call to the card. Taps are handed to
 * ShopSkins to decide.
 */
#include "game/ui/shop/shop_skin_button.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/core/upgrades/upgrade_assets.h"
#include "game/ui/root/button.h"
#include "game/ui/root/ui_view.h"
#include "game/ui/shop/shop.h"
#include "game/ui/shop/shop_skins.h"

namespace rebloom {

REGISTER_COMPONENT(UIShopSkinIncreaseUpgradeLevelItem);
REGISTER_COMPONENT(ShopSkinButton);

void UIShopSkinIncreaseUpgradeLevelItem::Setup(
    const assets::ShopSkin::IncreaseUpgradeLevel& increase) {
    // An increase without an upgrade still gets its row, with no picture.
    upgradeImg->picture = increase.upgrade ? increase.upgrade->upgradeSprite : nullptr;
    levelTxt->SetText(fmt::format("+{}", increase.increaseLevel));
}

void ShopSkinButton::Init(IUIView& view) {
    uiView = view;
    shopSkin->Init(view.GetGame());
    button->Init(view, this, &ShopSkinButton::OnClick);
    skinImg->picture = shopSkin->sprite;
    priceTxt->SetNumber(shopSkin->Price());
    // Rows are added and not replaced, so a second Init would double them.
    for (const auto& increase : shopSkin->increaseUpgradeLevels) {
        GetScene()
            .Instantiate(increaseUpgradeLevelItemPrefab, increaseUpgradeLevelItemsParent.Get())
            .Setup(increase);
    }
}

void ShopSkinButton::LateUpdate() {
    if (!uiView) {
        return;
    }
    const ShopSkins& skins = *uiView->GetGame().shop->skins;
    const bool isReleased = !shopSkin->isComingSoon;
    const bool isOwned = skins.IsAvailable(*shopSkin);
    const bool isWorn = skins.GetSelectedSkin() == shopSkin;
    // A skin that is coming soon shows that panel alone. A released one shows either its price or
    // the available panel, and a worn one adds the selected panel and outline.
    comingSoonPanel->SetActive(!isReleased);
    pricePanel->SetActive(isReleased && !isOwned);
    availablePanel->SetActive(isReleased && isOwned);
    selectedPanel->SetActive(isReleased && isWorn);
    selectedOutline->SetActive(isReleased && isWorn);
}

void ShopSkinButton::OnClick() {
    uiView->GetGame().shop->skins->OnSkinButtonClicked(*shopSkin);
}

}  // namespace rebloom
