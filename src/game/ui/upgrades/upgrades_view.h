#pragma once

#include "game/ui/root/ui_tab.h"
#include "game/ui/root/ui_view.h"

namespace rebloom {

class BuildingHeadquarter;
class Ruins;
class ShopSkinButton;
class UpgradeButton;

/// The headquarters' panel, in which coins buy upgrades and gems buy skins. Work pauses under it.
class UpgradesView : public IUIView, public ITabEventListener {
public:
    /// Stands in for the buttons while the headquarters is still a ruin.
    Ref<SceneObject> noHeadquarter;
    Ref<UITabGroup> tabsGroup;
    Ref<UITab> upgradesTab;
    Ref<UITab> healthTab;
    Ref<SceneObject> upgradeButtonsParent;
    Ref<RectTransformMover> panelMover;
    Ref<Button> exitButton;
    /// The screen around the panel.
    Ref<Button> exitButton2;
    float cameraTargetSpeed = 1.0f;  // per second
    Curve cameraTargetFactorCurve = Curve::EaseInOut();

    FIELDS(noHeadquarter, tabsGroup, upgradesTab, healthTab, upgradeButtonsParent, panelMover,
           exitButton, exitButton2, cameraTargetSpeed, cameraTargetFactorCurve)

    bool isShown = false;
    std::vector<Ref<UpgradeButton>> upgradeButtons;
    std::vector<Ref<ShopSkinButton>> shopSkinsButtons;

    void Init(UserInterface& root);
    /// Null looks for the level's own. Refused in a level that has none, built or ruined, and while
    /// the level is not playable.
    void Show(BuildingHeadquarter* headquarter);
    void Hide();

    /// Draws the camera's aim toward the headquarters, as far as the view has come in.
    Vec3 Lean(Vec3 aim) const;

    void OnTabOpened(UITab& tab) override;
    void OnUpgradeButtonClick(UpgradeButton& button);

private:
    void Update() override;
    void LateUpdate() override;

    Vec3 Focus() const;
    bool UpgradeForAdvertisement(UpgradeButton& button);
    bool UpgradeForCoins(UpgradeButton& button);
    void OnRewarded();
    void UpdateButtons();

    Ref<BuildingHeadquarter> buildingHeadquarter;
    Ref<Ruins> ruinsHeadquarter;
    float cameraTargetFactor = 0.0f;  // 0..1
    Vec3 lastBuildingHeadquarterPosition{0.0f};
};

}  // namespace rebloom
