/*
 * Creates the current level from its template and brings it to its saved state, and later removes
 * its entities before its objects.
 */
#include "game/flow/location/locations.h"

#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"

namespace rebloom {

REGISTER_COMPONENT(Locations);

void Locations::Init(Game& root) {
    LogInfo("Locations.Init()");
    game = root;
}

void Locations::LoadLocation() {
    const Level& level = *game->levels->current;
    loadedLocation = GetScene().Instantiate(level.locationPrefab);
    loadedLocation->Init(*game);
    // Has to follow `Init`, which collects the ruins and residents that the record is applied to.
    loadedLocation->SetSaveData(game->saves->GetLevelProgress(level));
}

void Locations::UnloadLocation() {
    if (!loadedLocation) {
        return;
    }
    loadedLocation->DeInit();
    loadedLocation->Object().SetActive(false);  // it has no entities for the rest of this frame
    loadedLocation->Object().Destroy();
    loadedLocation = nullptr;
}

}  // namespace rebloom
