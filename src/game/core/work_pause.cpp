#include "game/core/work_pause.h"

#include "game/core/game.h"
#include "game/flow/location/locations.h"

namespace rebloom {

bool IsWorkPaused(const Game& game) {
    return game.locations->IsLocationSegmentHideAnimationPlaying();
}

}  // namespace rebloom
