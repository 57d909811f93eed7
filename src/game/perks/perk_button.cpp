#include "game/perks/perk_button.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/perks/perks_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "game/ui/widgets/ui_pulsation.h"

namespace rebloom {

REGISTER_COMPONENT(PerkButton);
REGISTER_OPERATION(PerkButton, OnHide);

void PerkButton::Init(PerksView& view) {
    perksView = view;
    button->Init(view);
}

Canvas* PerkButton::GetCanvas() const {
    return GetComponent<Canvas>();
}

void PerkButton::ShowOffer(bool isFree) {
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
    const bool isCovered = perksView->ui->noSkipitsView->isShown;
    const bool isAccepted = timePanel->IsActiveSelf();
    topLeftIconsCG->alpha = isCovered || isAccepted ? 0.0f : 1.0f;
    skipitsPanel->SetActive(!isFree && !isCovered);
    gemsPanel->SetActive(!isFree && !isCovered && gems > 0);
    if (gemsPanel->IsActive()) {
        gemsTxt->SetNumber(gems);
    }
}

void PerkButton::Hide() {
    mover->Hide();
    finger->SetActive(false);
}

}  // namespace rebloom
