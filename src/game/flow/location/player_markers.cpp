/*
 * Registers the two player markers and resolves the level a marker may name to its place in the
 * list.
 */
#include "game/flow/location/player_markers.h"

#include "game/core/experience/experience_level.h"

namespace rebloom {

REGISTER_COMPONENT(PlayerSpawnPosition);
REGISTER_COMPONENT(PlayerReSpawnPosition);

int PlayerMarker::RequiredLevelIndex() const {
    return requiredExperienceLevel ? requiredExperienceLevel->IndexInList() : 0;
}

}  // namespace rebloom
