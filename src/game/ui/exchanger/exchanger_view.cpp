/*
 * Connects the offer cards of a panel to the building they were opened for. Show remembers the
 * building, Update refreshes the cards while the panel is out, and a card's click comes back
 * through Exchange. A plain trade takes its price and queues the payout at once, while an offer
 * for ads leaves the payout to a callback given to noSkipitsView. ExchangerViews collects these
 * panels and finds the one for a given exchanger.
 */
#include "game/ui/exchanger/exchanger_view.h"

#include "engine/canvas/canvas.h"
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/flow/win/win.h"
#include "game/ui/exchanger/exchange_button.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/exchanger/building_exchanger_animation.h"

namespace rebloom {

REGISTER_COMPONENT(ExchangerView);
REGISTER_COMPONENT(ExchangerViews);

void ExchangerView::Init(UserInterface& root) {
    ui = root;
    exitButton->Init(*this, this, &ExchangerView::Hide);
    for (ExchangeButton* offer : Buttons()) {
        offer->Init(*this);
        // The result goes back to the card's button, so it learns whether the click led to
        // anything.
        offer->onClick.Add(this, [this, offer] { offer->button->OnClick(Exchange(*offer)); });
    }
}

void ExchangerView::Show(BuildingExchanger& exchanger) {
    // UpdateButtons uses CurrentOption() without a test, so a missing offer has to be turned away
    // here.
    if (!GetGame().win->allow || !CurrentOption()) {
        return;
    }
    buildingExchanger = exchanger;
    panelMover->Show();
    UpdateButtons();
    for (ExchangeButton* offer : Buttons()) {
        offer->ShowTutorial();
    }
}

void ExchangerView::Hide() {
    panelMover->Hide();
    for (ExchangeButton* offer : Buttons()) {
        // Without this, a finger still on a card would go on trading after the panel is closed.
        offer->StopHolding();
    }
}

bool ExchangerView::IsShown() const {
    return !panelMover->isHidden;
}

void ExchangerView::Update() {
    if (!ui || !CurrentOption()) {
        return;
    }
    // Counted before the test for IsShown, so the lock also runs down while the panel is closed.
    CountLockDown();
    if (IsShown()) {
        UpdateButtons();
    }
}

std::array<ExchangeButton*, 3> ExchangerView::Buttons() const {
    return {firstButton.Get(), secondButton.Get(), thirdButton.Get()};
}

const CollectableResourceExchangeOption* ExchangerView::CurrentOption() const {
    const Game& game = GetGame();
    if (!game.levels->current) {
        return nullptr;
    }
    return game.experience->CurrentLevel().FindCollectableResourceExchangeOption(
        *collectableResourceExchanger);
}

void ExchangerView::UpdateButtons() {
    const CollectableResourceExchangeOption& offers = *CurrentOption();
    firstButton->UpdateButton(offers.firstButton);
    secondButton->UpdateButton(offers.secondButton);
    thirdButton->UpdateButton(offers.thirdButton);
}

void ExchangerView::CountLockDown() {
    lockButtonsForSecondsTimer += GetTime().delta;
    // The timer runs whether or not a lock is set, so the first step can come early: if 30 is set
    // when the timer stands at 0.6, it becomes 29 about 0.4 seconds later.
    if (lockButtonsForSecondsTimer >= 1.0f) {
        lockButtonsForSecondsTimer = 0.0f;
        lockButtonsForSeconds = std::max(lockButtonsForSeconds - 1, 0);
    }
}

bool ExchangerView::Exchange(ExchangeButton& button) {
    // All of this is tested again at each click, since a held card repeats and the last trade may
    // have used up the balance. Testing the building first means that no price is taken without a
    // place to queue the payout.
    if (!buildingExchanger || !buildingExchanger->allowInvestment || ui->noSkipitsView->isShown ||
        !CurrentOption() || !button.CanBeTaken()) {
        return false;
    }
    const Option& option = *button.option;
    if (option.onlyForAds) {
        TakeForSkipit(button);
    } else {
        option.fromResource->Remove(option.FromValue());
        QueuePayout(option);
    }
    // For an offer for ads this means that the charge was asked for; the payout waits until pay is
    // called.
    return true;
}

void ExchangerView::TakeForSkipit(ExchangeButton& button) {
    // The option and the length of the lock are fixed at the click, so a card that shows another
    // offer by the time pay runs does not change what is given. The lock starts with the payout,
    // not with the click.
    const auto pay = [this, option = button.option, lock = CurrentOption()->timeBetweenAds] {
        QueuePayout(*option);
        lockButtonsForSeconds = lock;
    };
    ui->noSkipitsView->Charge(&button, button.option->toResource->exchangerPlacement,
                              button.GetComponent<Canvas>(), pay);
}

void ExchangerView::QueuePayout(const Option& option) {
    if (buildingExchanger) {  // an advertisement can outlast the level
        buildingExchanger->buildingExchangerAnimation->StartAnimation();
        buildingExchanger->GetExchangedResources().Add(*option.toResource, option.ToValue());
    }
}

void ExchangerViews::Init(UserInterface& root) {
    exchangerViews = Object().Collect<ExchangerView>();
    for (const Ref<ExchangerView>& view : exchangerViews) {
        view->Init(root);
    }
}

ExchangerView* ExchangerViews::FindView(const CollectableResourceExchanger& exchanger) const {
    for (const Ref<ExchangerView>& view : exchangerViews) {
        // Ids are compared, not addresses, so two exchanger objects with the same id lead to the
        // same panel.
        if (view->collectableResourceExchanger->exchangerId == exchanger.exchangerId) {
            return view.Get();
        }
    }
    return nullptr;
}

void ExchangerViews::Hide() {
    for (const Ref<ExchangerView>& view : exchangerViews) {
        view->Hide();
    }
}

}  // namespace rebloom
