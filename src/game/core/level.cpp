#include "game/core/level.h"

#include "game/core/csv_config.h"
#include "game/core/experience/experience_level.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"

namespace rebloom {

REGISTER_ASSET(Level);

void Level::Init(Game& game) {
    const CSVConfig& table = *game.csvConfig;
    treesHealthValue = table.GetInt(treesHealthKey, treesHealth);
    treesHealthMultiplierValue = table.GetFloat(treesHealthMultiplierKey, 1.0f);
    woodRewardOnDestroyMultiplier = table.GetFloat(woodRewardOnDestroyMultiplierKey, 1.0f);
}

bool Level::CheckChance(float chance, Random& random) {
    if (chance <= 0.0f || Approximately(chance, 0.0f)) {
        return false;
    }
    return chance >= 1.0f || Approximately(chance, 1.0f) || random.Value() < chance;
}

void Level::Prepare(Problems& problems) {
    problems.Require(locationPrefab.File(), "locationPrefab", "is needed");
}

}  // namespace rebloom
