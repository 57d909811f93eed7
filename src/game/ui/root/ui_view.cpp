/*
 * Reaches the game through `ui`, which must be set before the call.
 */
#include "game/ui/root/ui_view.h"

#include "game/ui/root/user_interface.h"

namespace rebloom {

Game& IUIView::GetGame() const {
    return *ui->game;
}

}  // namespace rebloom
