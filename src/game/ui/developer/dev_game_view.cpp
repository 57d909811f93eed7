/*
 * Runs the developer panel: taps on the secret keys feed OnSecretCodeEnter, and a full match calls
 * Switch, which turns the whole panel on or off. Two flags govern the rest: isEnabled says whether
 * the panel may appear, isShow whether it is out now. The win, level and resource handlers test
 * isShow first, so they do nothing while the panel is away. Init must run before any of this,
 * because it sets ui and adds the listeners.
 */
#include "game/ui/developer/dev_game_view.h"

#include "engine/base/text.h"
#include "engine/canvas/text_field.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/developer/add_resources_button.h"
#include "game/ui/developer/advertising_dev_panel.h"
#include "game/ui/developer/dev_game_counters.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop.h"
#include "game/ui/shop/shop_skins.h"

namespace rebloom {

REGISTER_COMPONENT(DevGameView);

void DevGameView::Init(UserInterface& root) {
    ui = root;
    devGameCounters->devGameView = this;
    advertisingDevPanel->Init(*this);
    nextLevelButton->Init(*this, this, &DevGameView::OnNextLevelButtonClicked);
    winButton->Init(*this, this, &DevGameView::OnWinButtonClicked);
    resetSkinsButton->Init(*this, this, [this] { GetGame().shop->skins->UnPurchaseAllSkins(); });
    addResourcesButton->Init(*this, this, [this] { DevAddResources(addResourcesAmount); });
    levelInputField->onEndEdit.Add(this, &DevGameView::OnLevelInputFieldEndEdit);
    for (const SecretKey& key : secretKeys) {
        // The value is copied into the listener, which runs long after the loop's key has gone out
        // of scope.
        key.control->onClick.Add(this, [this, value = key.value] { OnSecretCodeEnter(value); });
    }
    for (CollectableResource* resource : GetGame().collectableResources->collectableResources) {
        GetScene()
            .Instantiate(addResourcesButtonPrefab, addResourcesButtonsParent.Get())
            .Init(*this, *resource);
    }
}

void DevGameView::OnSecretCodeEnter(int value) {
    if (value == secretCode[secretCodeInputIndex]) {
        ++secretCodeInputIndex;
    } else {
        // A wrong value may itself begin a new attempt. With the code 1, 2, 3, the taps 1, 2, 1,
        // 2, 3 still match: the second 1 sets the index to 1, not 0.
        secretCodeInputIndex = value == secretCode.front() ? 1 : 0;
    }
    if (secretCodeInputIndex == secretCode.size()) {
        // Going back to 0 keeps the index inside secretCode for the next tap, and lets the same
        // code switch the panel off again.
        secretCodeInputIndex = 0;
        Switch();
    }
}

void DevGameView::Switch() {
    isEnabled = !isEnabled;
    devGameCounters->Object().SetActive(isEnabled);
    advertisingDevPanel->Object().SetActive(isEnabled);
    // Show tests isEnabled, so the flag has to be flipped before this point. If the game view is
    // not out, the panel stays hidden though it is enabled.
    if (isEnabled && ui->gameView->isShown) {
        Show();
    } else {
        Hide();
    }
    GetGame().metrica->DevTools(isEnabled ? "On" : "Off");
}

void DevGameView::Show() {
    // The order of the two tests matters: while the panel is disabled, isShow is left alone. When
    // it is already showing, the movers are not started again and the text in the level field is
    // kept.
    if (!isEnabled || std::exchange(isShow, true)) {
        return;
    }
    for (const Ref<RectTransformMover>& mover : movers) {
        mover->Show();
    }
    levelInputField->SetText(std::to_string(CurrentLevelId()));
}

void DevGameView::Hide() {
    isShow = false;
    for (const Ref<RectTransformMover>& mover : movers) {
        mover->Hide();
    }
}

void DevGameView::DevAddResources(int value) {
    if (isShow) {
        ui->gameView->DevAddResources(value);
    }
}

void DevGameView::LoadCustomLevel(int levelId) {
    for (const assets::City* city : GetGame().cities->cities->list) {
        for (Level* level : city->cityPrefab->RegionLevels()) {
            // The search goes by id through the cities in list order and ends at the first match.
            if (level->id == levelId) {
                GetGame().gameTransitions->DevFromGameToLevel(*level);
                return;
            }
        }
    }
}

void DevGameView::OnWinButtonClicked() {
    if (isShow) {
        GetGame().win->DevWin();
    }
}

void DevGameView::OnNextLevelButtonClicked() {
    if (isShow) {
        const int nextId = CurrentLevelId() + 1;
        levelInputField->SetText(std::to_string(nextId));
        LoadCustomLevel(nextId);
    }
}

void DevGameView::OnLevelInputFieldEndEdit(const std::string& text) {
    // Text that yields no number is ignored, and so is an edit that ends while the panel is
    // hidden.
    if (const std::optional<int> levelId = ParseInt(text); levelId && isShow) {
        LoadCustomLevel(*levelId);
    }
}

int DevGameView::CurrentLevelId() const {
    // Needs a current level, so Show and the next-level button depend on one being loaded.
    return GetGame().levels->current->id;
}

void DevGameView::Check(Problems& problems) const {
    // OnSecretCodeEnter reads secretCode at index 0 and its front without a test, so an empty code
    // has to be caught here.
    problems.Require(!secretCode.empty(), "secretCode", "needs at least one value");
}

}  // namespace rebloom
