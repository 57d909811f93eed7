#pragma once

#include "game/core/shop_items.h"
#include "game/ui/shop/shop_view.h"

namespace rebloom {

class CollectableResource;
class Text;

/// The card of a pack, which is had for an advertisement or for gems.
class ShopPackButton : public Component {
public:
    Ref<Text> amountTxt;
    Ref<Image> packImg;
    Ref<SceneObject> pricePanel;
    Ref<SceneObject> adsPanel;
    Ref<SceneObject> timerPanel;
    Ref<Text> priceTxt;
    Ref<Text> timerTxt;
    Ref<Button> button;

    FIELDS(amountTxt, packImg, pricePanel, adsPanel, timerPanel, priceTxt, timerTxt, button)

    void Init(ShopView& view);
    bool CanBuyWithGems() const;

protected:
    /// All that tells the kinds of pack apart.
    struct Terms {
        assets::ShopPack& pack;
        CollectableResource& goods;
        /// Its advertisement placement, and its id in analytics.
        std::string_view id;
        ShopView::RewardedTimeOutTimer& timeOut;
        bool hasTapLock = false;
        /// None for a pack that gems don't buy.
        std::optional<int> gemPrice{};
    };

    Ref<ShopView> shopView;

private:
    virtual Terms GetTerms() const = 0;

    void LateUpdate() override;
    bool WatchAdvertisement();
    bool BuyWithGems();
    void OnRewarded();

    std::optional<int> shownSeconds;
};

class ShopGemsButton final : public ShopPackButton {
public:
    assets::ShopGems* shopGems = nullptr;

    FIELDS_AFTER(ShopPackButton, shopGems)

private:
    Terms GetTerms() const override;
};

class ShopSkipitsButton final : public ShopPackButton {
public:
    assets::ShopSkipits* shopSkipits = nullptr;

    FIELDS_AFTER(ShopPackButton, shopSkipits)

private:
    Terms GetTerms() const override;
};

class ShopMoneysButton final : public ShopPackButton {
public:
    assets::ShopMoneys* shopMoneys = nullptr;

    FIELDS_AFTER(ShopPackButton, shopMoneys)

private:
    Terms GetTerms() const override;
};

}  // namespace rebloom
