/*
 * Slides the win title and the city banner in and out, and fills in their localized text on each
 * show. The exit button leads to the next level through the game's transitions, unless the perks
 * hold it back.
 */
#include "game/ui/menus/win_view.h"

#include "engine/canvas/text.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/level.h"
#include "game/core/levels.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/perks/game_perks.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

constexpr std::string_view winTitleKey = "6";

}  // namespace

REGISTER_COMPONENT(WinView);
REGISTER_COMPONENT(CityCompletedView);

void WinView::Init(UserInterface& root) {
    ui = root;
    exitButton->Init(*this, this, &WinView::OnExitButtonClicked);
}

void WinView::Show() {
    titleMover->Show();
    exitButton->mover->Show();
    titleText->SetText(GetGame().localization->GetText(winTitleKey, GetGame().levels->current->id));
}

void WinView::Hide() {
    titleMover->Hide();
    exitButton->mover->Hide();
    ui->gameView->Hide(false);
}

void WinView::OnExitButtonClicked() {
    // When the perks prevent the exit, the press ends here and the win view stays as it is.
    if (!GetGame().perks->GameExitPrevent()) {
        GetGame().gameTransitions->FromWinToNextLevelTransition();
    }
}

void CityCompletedView::Show(int completedCityIndex) {
    titleMover->Show();
    // The index counts from zero, so city 0 is shown as 1. The sum is made in 64 bits because
    // adding one to the largest `int` would overflow.
    titleText->SetText(GetGame().localization->GetText(titleBaseString,
                                                       Saturate(int64_t{completedCityIndex} + 1)));
}

void CityCompletedView::Hide() {
    titleMover->Hide();
}

}  // namespace rebloom
