/*
 * Sets the time scale on every run, to 0 while the skipits or shop view is shown and otherwise to
 * 1, overwriting any other value.
 */
#include "game/ui/root/time_control.h"

#include "game/core/game.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/skipits/no_skipits_view.h"

namespace rebloom {

void systems::TimeControl::Run(World&, Game& game) {
    const bool isPaused = game.ui->noSkipitsView->isShown || game.ui->shopView->isShown;
    game.GetTime().scale = isPaused ? 0.0f : 1.0f;
}

}  // namespace rebloom
