/*
 * Slides the death screen's parts in and out together and passes the tap on to the fallen player's
 * `Restore`.
 */
#include "game/ui/menus/player_death_view.h"

#include "game/core/game.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/health/character_death.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

REGISTER_COMPONENT(PlayerDeathView);

void PlayerDeathView::Init(UserInterface& root) {
    ui = root;
    tapToContinueButton->Init(*this, this, &PlayerDeathView::OnTapToContinueButtonClicked);
}

void PlayerDeathView::SetShown(bool shown) {
    // Changes at once, before the movers are told, so it tells what was asked for and not whether
    // they have arrived.
    isShown = shown;
    for (const Ref<RectTransformMover>& mover :
         {upBg, downBg, titleMover, tapToContinueButton->mover}) {
        shown ? mover->Show() : mover->Hide();
    }
}

void PlayerDeathView::OnTapToContinueButtonClicked() {
    // The tap may come when no player is loaded; then it is ignored. The view does not hide itself
    // here.
    if (const Ref<Character> player = GetGame().characters->loadedPlayer) {
        player->death->Restore();
    }
}

}  // namespace rebloom
