#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class CanvasGroup;
class Column;
class Image;
class RectTransformMover;
class ShopPackButton;
class ShopSkinButton;

/// The screen of packs. The game stands still under it, so all of it runs on unscaled time.
class ShopView : public IUIView {
public:
    /// The wait after an advertisement, shared by all packs of one kind.
    struct RewardedTimeOutTimer {
        float fRewardedAdsTimeOut = 0.0f;  // seconds left

        bool IsRunning() const { return fRewardedAdsTimeOut > 0.0f; }
        void Tick(float seconds);
        /// Rounded down, and never below 0.
        int WholeSeconds() const;
    };

    /// The whole screen; on while it is shown or moving.
    Ref<SceneObject> content;
    Curve animationCurve = Curve::EaseInOut();
    Ref<Image> backgroundImg;
    Ref<RectTransformMover> topPanelMover;
    /// The list, which slides by its top padding.
    Ref<Column> verticalLayoutGroup;
    int verticalLayoutGroupPaddingTopHidden = 3000;
    int verticalLayoutGroupPaddingTopDefault = 0;
    /// How far the list is scrolled to show that section.
    float skipitsContentPosition = 1200.0f;
    float moneyContentPosition = 1200.0f;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> exitButton;
    /// Optional, and never shown: skins are sold at the headquarters.
    Ref<SceneObject> skinsContainer;
    float lockShopButtonsForSeconds = 3.0f;

    FIELDS(content, animationCurve, backgroundImg, topPanelMover, verticalLayoutGroup,
           verticalLayoutGroupPaddingTopHidden, verticalLayoutGroupPaddingTopDefault,
           skipitsContentPosition, moneyContentPosition, canvasGroup, exitButton, skinsContainer,
           lockShopButtonsForSeconds)

    bool isShown = false;
    /// Brings the out-of-skipits popup back, once, when the shop closes.
    bool openNoSkipitsViewOnHide = false;
    std::vector<Ref<ShopPackButton>> shopPackButtons;
    std::vector<Ref<ShopSkinButton>> shopSkinsButtons;
    RewardedTimeOutTimer shopGemsTimeOut;
    RewardedTimeOutTimer shopMoneysTimeOut;
    RewardedTimeOutTimer shopSkipitsTimeOut;

    void Init(UserInterface& root);
    /// Without a focus the list starts at its top.
    void Show(bool skipitsFocus, bool moneyFocus);
    void Hide();

    /// Whether the gems held would buy a pack or a skin.
    bool CanBuyAny() const;
    /// Lets one tap through, and then none for `lockShopButtonsForSeconds`.
    bool PassTapLock();

private:
    void Update() override;

    void Play(Routine slide);
    Routine slideIn(float scrollPosition);
    Routine slideOut();
    /// From 0, out of sight, to 1, in place.
    void PlaceList(float presence);

    float secondsSinceLastShopButtonClicked = 0.0f;
    RoutineHandle runningSlide;
};

}  // namespace rebloom
