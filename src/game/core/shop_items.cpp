/*
 * Copies amounts and prices from the CSV config into the shop assets, using the key that each
 * asset carries; until Init has run, Amount() and Price() return 0.
 */
#include "game/core/shop_items.h"

#include "engine/render/picture.h"
#include "game/core/csv_config.h"
#include "game/core/game.h"
#include "game/core/upgrades/upgrade_assets.h"
#include "game/squad/characters/character_skin.h"

namespace rebloom {

REGISTER_ASSET(assets::ShopGems);
REGISTER_ASSET(assets::ShopSkipits);
REGISTER_ASSET(assets::ShopMoneys);
REGISTER_ASSET(assets::ShopSkin);

void assets::ShopPack::Init(Game& game) {
    runtimeAmount = game.csvConfig->GetInt(amountKey, 0);
}

void assets::ShopMoneys::Init(Game& game) {
    // The base call reads the amount, which would otherwise stay 0.
    ShopPack::Init(game);
    runtimePrice = game.csvConfig->GetInt(priceKey, 0);
}

void assets::ShopSkin::Init(Game& game) {
    runtimePrice = game.csvConfig->GetInt(priceKey, 0);
}

}  // namespace rebloom
