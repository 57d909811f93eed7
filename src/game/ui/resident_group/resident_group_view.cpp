/*
 * Offers the residents of a nearby group through a sliding panel. `Show` remembers the group,
 * `Update` keeps the button's look in step with the ad and the skipits popup, and a press asks
 * `noSkipitsView` to charge for it. The reward comes back through a callback, which only marks the
 * group.
 */
#include "game/ui/resident_group/resident_group_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/flow/win/win.h"
#include "game/services/ads/advertising.h"
#include "game/squad/residents/resident_group.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/skipits/no_skipits_view.h"

namespace rebloom {

REGISTER_COMPONENT(ResidentGroupView);

namespace {

constexpr std::string_view placement = "getFreeResidentsPack";

}  // namespace

void ResidentGroupView::Init(UserInterface& root) {
    ui = root;
    getResidentsButton->Init(*this, this, &ResidentGroupView::OnGetResidentsButtonClick);
}

void ResidentGroupView::Show(ResidentGroup& group) {
    // Tested before anything is stored, so a refused call leaves the earlier target and label
    // alone.
    if (group.residentsNearby == 0 || !GetGame().win->allow) {
        return;
    }
    targetGroup = group;
    panelMover->Show();
    getResidentsButtonValueTxt->SetText(fmt::format("+{}", group.residentsNearby));
}

void ResidentGroupView::Hide() {
    panelMover->Hide();
}

void ResidentGroupView::Update() {
    // Updates can come before `Init` has stored the root.
    if (!ui) {
        return;
    }
    const bool isAdReady = GetGame().advertising->IsRewardedAdReady();
    getResidentsButton->SetGreyedOut(!isAdReady, disabledAlpha);
    buttonConnectionIndicator->SetActive(!isAdReady);

    const bool isPopupShown = ui->noSkipitsView->isShown;
    getResidentsButtonSkipitsPanel->SetActive(!isPopupShown);
    buttonPanelsCG->alpha = isPopupShown ? 0.0f : 1.0f;
}

void ResidentGroupView::OnGetResidentsButtonClick() {
    // The group may have gone or left its offer since `Show`, so it is tested again at the press.
    if (!targetGroup || !targetGroup->IsOnOffer() || ui->noSkipitsView->isShown ||
        ui->shopView->isShown) {
        return;
    }
    ui->noSkipitsView->Charge(this, placement, getResidentsButton->GetComponent<Canvas>(),
                              [this] { OnRewarded(); });
}

void ResidentGroupView::OnRewarded() {
    // The callback can come after the group is gone.
    if (targetGroup) {
        targetGroup->isRewarded = true;
    }
}

}  // namespace rebloom
