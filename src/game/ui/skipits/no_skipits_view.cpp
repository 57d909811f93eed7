/*
 * Settles offers that cost a skipit. If the wallet holds one, the offer is paid at once; if not,
 * it waits in onRewarded while an advertisement is requested, with the popup closed. The popup
 * itself offers an advertisement, the shop or, when a skipit is there for a waiting offer, the
 * payment. An earned skipit goes into the wallet first and is taken out again when those who wait
 * are paid.
 */
#include "game/ui/skipits/no_skipits_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/required_fields.h"
#include "game/core/game.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/services/ads/advertising.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"

namespace rebloom {
namespace {

constexpr std::string_view titleWithSkipits = "44";
constexpr std::string_view titleWithoutSkipits = "46";

}  // namespace

void NoSkipitsView::Init(UserInterface& root) {
    ui = root;
    const auto bind = [this](Button& button, void (NoSkipitsView::*onTap)()) {
        button.Init(*this, this, [this, onTap] {
            if (isShown) {  // the panel can still be hit while it slides away
                (this->*onTap)();
            }
        });
    };
    bind(*buyInShopButton, &NoSkipitsView::OnBuyInShopButtonClicked);
    bind(*getItButton, &NoSkipitsView::OnGetItButtonClicked);
    bind(*getItForButton, &NoSkipitsView::OnGetItForButtonClicked);
    bind(*closeButton, &NoSkipitsView::OnCloseButtonClicked);
}

void NoSkipitsView::Charge(const Tracked* requester, std::string_view forPlacement,
                           Canvas* askingCanvas, std::function<void()> pay) {
    if (GetGame().advertising->IsAwaitingOutcome()) {
        return;  // the skipit that is on its way is spoken for
    }
    if (Skipits().Value() > 0) {
        // The skipit is taken before pay runs, so anything in pay that looks at the balance sees
        // it gone: with 1 held, it sees 0.
        Skipits().Remove(1);
        pay();
        GetGame().metrica->skipits_use(forPlacement);
        return;
    }
    // The listener is removed before pay is called, so a new request that pay makes for the same
    // requester is not removed along with the old one.
    onRewarded.AddListener(requester, [this, requester, pay = std::move(pay)] {
        onRewarded.RemoveListener(requester);
        pay();
    });
    Show(forPlacement, askingCanvas, true);
}

void NoSkipitsView::Show(std::string_view forPlacement, Canvas* askingCanvas,
                         bool playRewardedAdIfZeroSkipits) {
    // Stored before the choice below, because both the advertisement request and the Show without
    // arguments read these fields.
    placement = forPlacement;
    canvas = askingCanvas;
    if (playRewardedAdIfZeroSkipits && Skipits().Value() <= 0) {
        StartRoutine(advertiseUnseen());
    } else {
        Show();
    }
}

void NoSkipitsView::Show() {
    if (std::exchange(isShown, true)) {
        return;
    }
    // Hide lowers this same canvas. Using `canvas` there could lower that of a later request and
    // leave this one raised.
    liftedCanvas = canvas;
    LiftCanvases(true);
    bg->SetActive(true);
    panelMover->Show();
    RefreshOffers();
    const bool hasSkipits = Skipits().Value() > 0;
    titleTxt->SetText(
        GetGame().localization->GetText(hasSkipits ? titleWithSkipits : titleWithoutSkipits));
}

void NoSkipitsView::Hide(bool removeOnRewardedListeners) {
    if (!std::exchange(isShown, false)) {
        return;
    }
    // The shop button passes false so that offers go on waiting while the popup is away. Closing
    // the popup passes true, which cancels them.
    if (removeOnRewardedListeners) {
        onRewarded.RemoveAllListeners();
    }
    bg->SetActive(false);
    panelMover->Hide();
    LiftCanvases(false);
}

// With no popup to close, an offer left unpaid would wait until another's skipit paid it too.
Routine NoSkipitsView::advertiseUnseen() {
    OnGetItButtonClicked();
    co_await Until([this] { return !GetGame().advertising->IsAwaitingOutcome(); });
    // If the popup has opened in the meantime, the offers stay, since they can still be paid or
    // cancelled from there.
    if (!isShown) {
        onRewarded.RemoveAllListeners();
    }
}

void NoSkipitsView::OnGetItButtonClicked() {
    GetGame().advertising->RequestRewarded(this, placement, [this] { OnRewarded(); });
}

// The new skipit has three ways to go. If nobody waits, it stays in the wallet and the popup
// closes. If the popup is open, the offers are refreshed and the player decides whether to spend
// it. If an offer waits with the popup closed, it is paid at once, and a balance that went from 0
// to 1 returns to 0.
void NoSkipitsView::OnRewarded() {
    Skipits().Add(1);
    if (!IsSomebodyWaiting()) {
        Hide(true);
    } else if (isShown) {
        RefreshOffers();
    } else {
        OnGetItForButtonClicked();
    }
}

void NoSkipitsView::OnGetItForButtonClicked() {
    // Spending the last skipit can call `Show` with a placement of its own.
    const std::string paidPlacement = placement;
    if (Skipits().Value() > 0) {
        Skipits().Remove(1);
    }
    // Everyone still waiting is paid here for the single skipit taken above, which is why stale
    // listeners must not be left behind.
    onRewarded.Invoke();
    Hide(true);
    GetGame().metrica->skipits_use(paidPlacement);
}

void NoSkipitsView::OnBuyInShopButtonClicked() {
    ui->shopView->Show(true, false);
    ui->shopView->openNoSkipitsViewOnHide = true;
    Hide(false);
}

void NoSkipitsView::RefreshOffers() {
    // Holding a skipit is not enough: with 1 in the wallet and nobody waiting, the popup still
    // offers the advertisement and the shop.
    const bool canSpend = Skipits().Value() > 0 && IsSomebodyWaiting();
    getItForButton->Object().SetActive(canSpend);
    getItButton->Object().SetActive(!canSpend);
    buyInShopButton->Object().SetActive(!canSpend);
}

void NoSkipitsView::LiftCanvases(bool lifted) {
    // The counter is raised together with the asking control. Either canvas may be null, as a
    // request can come without one.
    for (Canvas* each :
         {liftedCanvas.Get(), ui->gameView->skipitsCounter->GetComponent<Canvas>()}) {
        if (each) {
            each->overrideSorting = lifted;
        }
    }
}

CollectableResource& NoSkipitsView::Skipits() const {
    return *GetGame().collectableResources->skipits;
}

void NoSkipitsView::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

REGISTER_COMPONENT(NoSkipitsView);

}  // namespace rebloom
