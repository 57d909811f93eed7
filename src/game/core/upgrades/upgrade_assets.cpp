/*
 * Resolves the numbers of each upgrade level from the CSV config when the level is initialised,
 * and reports empty lists while assets are prepared. The getters return the resolved values, so
 * Init must come before their use.
 */
#include "game/core/upgrades/upgrade_assets.h"

#include "engine/base/text.h"
#include "engine/render/picture.h"
#include "game/core/asset_lists.h"
#include "game/core/csv_config.h"
#include "game/core/game.h"

namespace rebloom {

REGISTER_ASSET(UpgradeLevel);
REGISTER_ASSET(BuildingSpeedUpgrade);
REGISTER_ASSET(RuinsCleaningSpeedUpgrade);
REGISTER_ASSET(assets::CharacterCleaningRuinsAnimation);
REGISTER_ASSET(assets::Upgrade);

void UpgradeLevel::Init(const Game& game, int index) {
    const CSVConfig& table = *game.csvConfig;
    // The asset's own number is the fallback for the integer, the decimal and the price.
    iValueValue = table.GetInt(iValueKey, iValue);
    fValueValue = table.GetFloat(fValueKey, fValue);
    priceValue = table.GetInt(priceKey, price);
    upgradeButtonDescrValue = Trim(table.GetString(upgradeButtonDescrValueKey));
    indexInList = index;
}

void BuildingSpeedUpgrade::Init(const Game& game, int index) {
    // Fills the price and the common values, which the building speeds add to.
    UpgradeLevel::Init(game, index);
    const CSVConfig& table = *game.csvConfig;
    tickRate = table.GetFloat(tickRateKey, 1.0f);
    resourcesPerTick = table.GetInt(resourcesPerTickKey, 0);
    charactersAnimationSpeed = table.GetFloat(charactersAnimationSpeedKey, 1.0f);
}

void RuinsCleaningSpeedUpgrade::Prepare(Problems& problems) {
    RequireFilled(animations, "animations", problems);
}

void assets::Upgrade::Prepare(Problems& problems) {
    // Upgrade::LevelAt relies on at least one level.
    RequireFilled(levels.list, "levels.list", problems);
}

}  // namespace rebloom
