/*
 * Registers both asset types and reports a problem when a config is prepared without squad
 * formation points.
 */
#include "game/core/game_config.h"

#include "game/core/experience/experience_level.h"

namespace rebloom {

REGISTER_ASSET(Vector3Array);
REGISTER_ASSET(GameConfig);

void GameConfig::Prepare(Problems& problems) {
    problems.Require(squadFormationPoints, "squadFormationPoints", "is needed");
}

}  // namespace rebloom
