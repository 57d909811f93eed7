#pragma once

#include "game/ui/root/ui_view.h"
#include "game/ui/skipits/my_vantor_event.h"

namespace rebloom {

class Button;
class Canvas;
class CollectableResource;
class RectTransformMover;
class Text;

/// The popup between an offer that costs a skipit and the advertisement that earns one. An offer
/// adds its handler to `onRewarded` and calls `Show`; the handler removes itself, and then pays.
class NoSkipitsView : public IUIView {
public:
    Ref<RectTransformMover> panelMover;
    Ref<SceneObject> bg;
    Ref<Text> titleTxt;
    Ref<Button> closeButton;
    Ref<Button> buyInShopButton;
    Ref<Button> getItButton;     // an advertisement for one skipit
    Ref<Button> getItForButton;  // one skipit for the waiting offer

    FIELDS(panelMover, bg, titleTxt, closeButton, buyInShopButton, getItButton, getItForButton)

    bool isShown = false;
    /// A skipit has been spent for those who wait.
    MyVantorEvent onRewarded;

    void Init(UserInterface& root);

    /// All that an offer does on a tap: takes a skipit and calls `pay`, or else does so once an
    /// advertisement has earned one.
    void Charge(const Tracked* requester, std::string_view placement, Canvas* canvas,
                std::function<void()> pay);

    /// `canvas` is the asking control's, which is lifted above the popup's background; or null.
    /// With the flag and no skipit, the advertisement plays at once and the popup does not appear;
    /// whoever it leaves unpaid stops waiting, unless the popup has opened by then.
    void Show(std::string_view placement, Canvas* canvas, bool playRewardedAdIfZeroSkipits);
    /// Comes back for the last request.
    void Show();
    /// Does nothing while hidden.
    void Hide(bool removeOnRewardedListeners);

    void Check(Problems& problems) const override;

private:
    void OnGetItButtonClicked();
    void OnGetItForButtonClicked();
    void OnBuyInShopButtonClicked();
    void OnCloseButtonClicked() { Hide(true); }
    void OnRewarded();

    Routine advertiseUnseen();
    void RefreshOffers();
    void LiftCanvases(bool lifted);
    bool IsSomebodyWaiting() const { return onRewarded.ListenersCount() > 0; }
    CollectableResource& Skipits() const;

    std::string placement;
    Ref<Canvas> canvas;
    Ref<Canvas> liftedCanvas;  // `canvas` as it was on opening; a later request may replace that
};

}  // namespace rebloom
