/*
 * Fills in values across lists of level assets. Each operation opens a level before changing it,
 * because Commit saves an asset by comparing it with the state that Edit::Open recorded.
 */
#include "game/core/experience/experience_level.h"
#include "game/core/level.h"
#include "game/core/levels.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

void GeneradeIds(ExperienceLevelsList& levels, Edit& edit) {
    // Ids follow the list's order: three levels get 1, 2 and 3, whatever ids they had.
    for (int id = 1; ExperienceLevel * level : levels.list) {
        edit.Open(*level);
        level->experienceLevelId = id++;
    }
}

void CopyDynamiteToBuildingSpeed(assets::Levels& levels, Edit& edit) {
    for (Level* level : levels.list) {
        edit.Open(*level);
        const PerkParameters& from = level->dynamitePerkParameters;
        // A reference, so the assignments below change the level itself.
        PerkParameters& to = level->buildingSpeedPerkParameters;
        to.triggeringType = from.triggeringType;
        to.triggeringChance = from.triggeringChance;
        to.interval = from.interval;
        to.minGameTimeForTriggering = from.minGameTimeForTriggering;
        to.perkPrice = from.perkPrice;
    }
}

REGISTER_OPERATION_VERB("generate-ids", GeneradeIds, "Numbers a list of experience levels from 1");
REGISTER_OPERATION_VERB("copy-perk-parameters", CopyDynamiteToBuildingSpeed,
                        "Offers the building-speed perk like dynamite, on each level of a list");

}  // namespace
}  // namespace rebloom
