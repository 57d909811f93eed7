#pragma once

#include "engine/scene/component.h"
#include "game/core/shop_items.h"

namespace rebloom {

class Button;
class IUIView;
class Image;
class Text;

/// Shows the extra levels of one upgrade that a skin grants.
class UIShopSkinIncreaseUpgradeLevelItem : public Component {
public:
    Ref<Image> upgradeImg;
    Ref<Text> levelTxt;

    FIELDS(upgradeImg, levelTxt)

    void Setup(const assets::ShopSkin::IncreaseUpgradeLevel& increase);
};

/// The card on which a skin is bought and put on.
class ShopSkinButton : public Component {
public:
    assets::ShopSkin* shopSkin = nullptr;
    Ref<Image> skinImg;
    Ref<SceneObject> comingSoonPanel;
    Ref<SceneObject> pricePanel;
    Ref<SceneObject> availablePanel;
    Ref<SceneObject> selectedPanel;
    Ref<SceneObject> selectedOutline;
    Ref<Text> priceTxt;
    Ref<Button> button;
    Ref<SceneObject> increaseUpgradeLevelItemsParent;
    Template<UIShopSkinIncreaseUpgradeLevelItem> increaseUpgradeLevelItemPrefab;

    FIELDS(shopSkin, skinImg, comingSoonPanel, pricePanel, availablePanel, selectedPanel,
           selectedOutline, priceTxt, button, increaseUpgradeLevelItemsParent,
           increaseUpgradeLevelItemPrefab)

    void Init(IUIView& view);

private:
    void LateUpdate() override;
    void OnClick();

    Ref<IUIView> uiView;
};

}  // namespace rebloom
