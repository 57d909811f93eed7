/*
 * Picks the upgrade level that construction runs at: the perk's target level while that perk is
 * applied, otherwise the level from the upgrades.
 */
#include "game/worksites/construction/building_speed.h"

#include "game/core/game.h"
#include "game/core/upgrades/upgrades.h"
#include "game/perks/boost_perks.h"
#include "game/perks/game_perks.h"

namespace rebloom {

const BuildingSpeedUpgrade& CurrentBuildingSpeed(const Game& game) {
    const BuildingSpeedPerk& perk = *game.perks->buildingSpeedPerk;
    return perk.isApplied ? perk.TargetUpgradeLevel() : game.upgrades->BuildingSpeedLevel();
}

}  // namespace rebloom
