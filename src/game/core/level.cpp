/*
 * Looks up a level's numbers in the game's table, adds up its experience, decides chances and
 * checks its prefab. Init must run before the getters are used, since until then they return the
 * members' defaults.
 */
#include "game/core/level.h"

#include "engine/content/findings.h"
#include "game/core/csv_config.h"
#include "game/core/experience/experience_level.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/location_check.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_ASSET(Level);

void Level::Init(Game& game) {
    const CSVConfig& table = *game.csvConfig;
    treesHealthValue = table.GetInt(treesHealthKey, treesHealth);
    treesHealthMultiplierValue = table.GetFloat(treesHealthMultiplierKey, 1.0f);
    woodRewardOnDestroyMultiplier = table.GetFloat(woodRewardOnDestroyMultiplierKey, 1.0f);
}

int64_t Level::ExperienceWorth(const CSVConfig& table) const {
    int64_t points = 0;
    // Walks the prefab, so the level needn't be loaded, and counts ruins that start out inactive
    // too.
    for (const Ruins* ruins : locationPrefab->Object().FindAll<Ruins>(Search::IncludeInactive)) {
        points += table.GetInt(ruins->buildingRewardExperienceKey, 1);
    }
    return points;
}

bool Level::CheckChance(float chance, Random& random) {
    if (chance <= 0.0f || Approximately(chance, 0.0f)) {
        return false;
    }
    // The draw comes last, so it is made only for chances between the two ends: 0.25 succeeds with
    // draws below 0.25.
    return chance >= 1.0f || Approximately(chance, 1.0f) || random.Value() < chance;
}

void Level::Prepare(Problems& problems) {
    problems.Require(locationPrefab.File(), "locationPrefab", "is needed");
}

void Level::Check(Problems& problems) const {
    // Without a prefab there is nothing to check here; Prepare reports that case.
    if (const Location* location = locationPrefab.Get()) {
        Findings findings;
        CheckPlayable(*location, findings);
        findings.Blame("locationPrefab", problems);
    }
}

}  // namespace rebloom
