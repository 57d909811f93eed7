/*
 * Shows a perk's state on its button. The perk calls the Show methods and Hide as its state
 * changes, and ShowPrice on each of its updates; LateUpdate then corrects the price panels for the
 * popup that may cover them. Visibility has two stages: ShowOffer activates the object and slides
 * it in, while Hide only starts the slide out, and OnHide switches the object off.
 */
#include "game/perks/perk_button.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_element.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/perks/perk.h"
#include "game/perks/perks_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/ui/widgets/ui_pulsation.h"

namespace rebloom {

REGISTER_COMPONENT(PerkButton);
REGISTER_OPERATION(PerkButton, OnHide);

void PerkButton::Init(PerksView& view, const Perk& owner) {
    perksView = view;
    perk = owner;
    button->Init(view);
    // Inactive children are included, so panels that are shown later take part in the grey look
    // too.
    uiEffects = Object().Collect<GreyOut>(Search::IncludeInactive);
    looksEnabled = false;
    // Called directly, because SetLooksEnabled does nothing when the value stays the same.
    ShowLook();
}

Canvas* PerkButton::GetCanvas() const {
    return GetComponent<Canvas>();
}

void PerkButton::SetLooksEnabled(bool enabled) {
    if (std::exchange(looksEnabled, enabled) != enabled) {
        ShowLook();
    }
}

void PerkButton::ShowOffer(bool isFree) {
    // OnHide left the object inactive after the last offer, so it is switched on before anything
    // moves.
    Object().SetActive(true);
    mover->Show();
    pulsation->SetEnabled(true);
    timePanel->SetActive(false);
    adsPanel->SetActive(!isFree);
    finger->SetActive(isFree);
}

void PerkButton::ShowAccepted() {
    pulsation->SetEnabled(false);
    timePanel->SetActive(true);
    finger->SetActive(false);
}

void PerkButton::ShowTimeLeft(float share) {
    progressFill->fillAmount = share;
}

void PerkButton::ShowPrice(bool isFree, int gems) {
    skipitsPanel->SetActive(!isFree);
    const bool showsGems = !isFree && gems > 0;
    // The number is written only when the panel is about to appear, not on each call while it is
    // visible.
    if (showsGems && !gemsPanel->IsActiveSelf()) {
        gemsTxt->SetNumber(gems);
    }
    gemsPanel->SetActive(showsGems);
}

void PerkButton::Hide() {
    mover->Hide();
    finger->SetActive(false);
}

void PerkButton::LateUpdate() {
    if (!perk) {  // not yet initialised
        return;
    }
    // Ends the disabled look on the first frame; on later frames the unchanged value makes this a
    // cheap no-op.
    SetLooksEnabled(true);
    connectionIndicator->SetActive(false);
    const bool isCovered = IsCovered();
    topLeftIconsCG->alpha = isCovered ? 0.0f : 1.0f;
    // Overrules what ShowPrice set earlier in the frame: a free use or a covering popup hides both
    // ways to pay.
    if (perk->usesCount <= 0 || isCovered) {
        gemsPanel->SetActive(false);
        skipitsPanel->SetActive(false);
    } else {
        skipitsPanel->SetActive(true);
    }
}

void PerkButton::ShowLook() {
    canvasGroup->alpha = looksEnabled ? 1.0f : disabledAlpha;
    for (const Ref<GreyOut>& effect : uiEffects) {
        if (effect) {
            effect->effectFactor = looksEnabled ? 0.0f : 1.0f;
        }
    }
}

bool PerkButton::IsCovered() const {
    return perksView->ui->noSkipitsView->isShown;
}

}  // namespace rebloom
