/*
 * Takes a perk from the tap to its effect. A free first use succeeds at once, while later ones go
 * through Charge, whose callback leads to the same method; that method withdraws competing offers,
 * stores the use and starts the delayed effect.
 */
#include "engine/store/preferences.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/perks/game_perks.h"
#include "game/perks/perk.h"
#include "game/perks/perk_button.h"
#include "game/perks/perks_view.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/skipits/no_skipits_view.h"

namespace rebloom {

void Perk::OnPerkButtonClicked() {
    const Game& game = GetGame();
    // TryTap comes last because a tap that gets through starts the shared lock, which a refused
    // tap must not do.
    if (!IsOffered() || game.ui->noSkipitsView->isShown || !game.ui->perksView->TryTap()) {
        return;
    }
    if (usesCount == 0) {
        OnPerkButtonClickedSucceed();
    } else {
        game.ui->noSkipitsView->Charge(this, Id(), perkButton->GetCanvas(),
                                       [this] { OnPerkButtonClickedSucceed(); });
    }
}

void Perk::StopWaitingForReward() {
    GetGame().ui->noSkipitsView->onRewarded.RemoveListener(this);
}

void Perk::OnPerkButtonClickedSucceed() {
    // Set before the loop, so that this perk no longer counts as offered and does not withdraw
    // itself.
    isButtonClicked = true;
    perkButton->ShowAccepted();
    for (Perk* other : perks->All()) {
        if (other->IsOffered() && Displaces(*other)) {
            other->Deactivate();
        }
    }
    AddUsesCount();
    pendingEffect = StartRoutine(startEffect());
}

void Perk::AddUsesCount() {
    // Added in 64 bits, so a count at the top of int is clamped instead of overflowing.
    usesCount = Saturate(int64_t{usesCount} + 1);
    GetGame().Store().SetInt(traits.usesKey, usesCount);
    GetGame().Store().Flush();
}

Routine Perk::startEffect() {
    // Deactivate can stop the routine during this wait; the use is then already counted but not
    // reported.
    co_await Frames(traits.framesToEffect);
    BeginEffect();
    GetGame().metrica->PerksUse(Id());
}

}  // namespace rebloom
