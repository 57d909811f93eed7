#include "game/worksites/construction/building_speed.h"

#include "game/core/game.h"
#include "game/core/upgrades/upgrades.h"

namespace rebloom {

const BuildingSpeedUpgrade& CurrentBuildingSpeed(const Game& game) {
    return game.upgrades->BuildingSpeedLevel();
}

}  // namespace rebloom
