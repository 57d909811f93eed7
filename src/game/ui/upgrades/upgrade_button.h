#pragma once

#include "engine/scene/component.h"
#include "game/core/upgrades/upgrade_assets.h"

namespace rebloom {

class Button;
class Image;
class Text;
class Upgrade;
class UpgradesView;

/// The row on which the next level of one upgrade is bought.
class UpgradeButton : public Component {
public:
    assets::Upgrade* upgradeAsset = nullptr;
    /// Announced, but not sold.
    bool comingSoon = false;
    /// Offers one level for an advertisement, until that is shown or the player's means cross the
    /// price.
    bool forAds = false;
    Ref<Button> button;
    Ref<Image> upgradeImg;
    Ref<SceneObject> pricePanel;
    Ref<SceneObject> adsPanel;
    Ref<Text> nameTxt;
    Ref<Text> levelTxt;
    Ref<Text> priceTxt;
    Ref<Text> descrTxt;
    /// Its text takes the present value as {0} and the next as {1}.
    std::string descrLocKey;
    Ref<SceneObject> connectionIndicator;

    FIELDS(upgradeAsset, comingSoon, forAds, button, upgradeImg, pricePanel, adsPanel, nameTxt,
           levelTxt, priceTxt, descrTxt, descrLocKey, connectionIndicator)

    Ref<Upgrade> upgrade;

    void Init(UpgradesView& view);
    /// Writes the texts.
    void UpdateButton();
    /// Shows whether, and for what, the next level can be had now. Asked every frame from `Init`
    /// on, shown or not.
    void UpdateOffer();

private:
    void OnClick();

    Ref<UpgradesView> upgradesView;
    bool prevCanBuy = true;
};

}  // namespace rebloom
