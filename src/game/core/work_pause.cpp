/*
 * Asks the upgrades view first, then the locations, and stores nothing, so the answer holds for
 * that moment only.
 */
#include "game/core/work_pause.h"

#include "game/core/game.h"
#include "game/flow/location/locations.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/upgrades/upgrades_view.h"

namespace rebloom {

bool IsWorkPaused(const Game& game) {
    return game.ui->upgradesView->isShown ||
           game.locations->IsLocationSegmentHideAnimationPlaying();
}

}  // namespace rebloom
